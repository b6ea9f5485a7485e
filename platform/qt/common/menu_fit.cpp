/*
 * Shrinks a menu bar's font from its application font in 5 % steps down to 60 % until every
 * visible title's geometry lies inside the bar; if no step fits, the 60 % font stays.
 */
#include "platform/qt/common/menu_fit.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

namespace pirukan::qt {

bool menu_titles_fit(const QMenuBar& bar) {
  for (QAction* a : bar.actions())
    if (a->isVisible() && !bar.rect().contains(bar.actionGeometry(a))) return false;
  return true;
}

void fit_menu_bar(QMenuBar& bar) {
  const QFont own = QApplication::font(&bar);
  QFont font = own;
  for (int percent = 100; percent >= 60; percent -= 5) {
    font.setPointSizeF(own.pointSizeF() * percent / 100);
    bar.setFont(font);
    if (menu_titles_fit(bar)) return;
  }
}

}  // namespace pirukan::qt
