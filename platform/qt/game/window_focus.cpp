#include "platform/qt/game/window_focus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "platform/qt/game/main_view.h"

namespace pirukan::qt {
namespace {
// Chosen once every window has been synced, so enabled states are current.
void activate_next_window() {
  QWidget* next = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isEnabled() || w->windowType() == Qt::ToolTip) continue;
    if (MainView::is_secondary(*w)) {
      next = w;
      break;
    }
    if (dynamic_cast<MainView*>(w)) next = w;
  }
  if (next && !QApplication::activeWindow()) next->activateWindow();
}
}  // namespace

void hide_passing_focus(QWidget& window) {
  const bool was_active = window.isActiveWindow();
  window.hide();
  if (was_active) QTimer::singleShot(0, &activate_next_window);
}

}  // namespace pirukan::qt
