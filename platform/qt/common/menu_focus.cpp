#include "platform/qt/common/menu_focus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace pirukan::qt {
namespace {
void take_back_keys(QMainWindow& window) {
  if (!QApplication::activePopupWidget() && window.focusWidget() != &window)
    window.setFocus(Qt::OtherFocusReason);
}
}  // namespace

void keep_keys_across_menus(QMainWindow& window) {
  window.setFocusPolicy(Qt::StrongFocus);
  window.setFocus();
  // The bar takes the focus after the menu has hidden: the focus comes back
  // once the events of the closing have run.
  for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
    QObject::connect(menu, &QMenu::aboutToHide, &window, [&window] {
      QTimer::singleShot(0, &window, [&window] { take_back_keys(window); });
    });
}

}  // namespace pirukan::qt
