#include "platform/qt/game/window_focus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "platform/qt/game/main_view.h"

namespace pirukan::qt {
namespace {
// The window the player goes on in: a secondary one before the main window.
QWidget* window_to_go_on_in() {
  QWidget* next = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || !w->isEnabled() || w->windowType() == Qt::ToolTip) continue;
    if (MainView::is_secondary(*w)) return w;
    if (dynamic_cast<MainView*>(w)) next = w;
  }
  return next;
}

// Chosen once every window has been synced, so enabled states are current.
void activate_next_window() {
  QWidget* next = window_to_go_on_in();
  if (next && !QApplication::activeWindow()) next->activateWindow();
}
}  // namespace

void bring_game_forward() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup) continue;
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->raise();
  }
  // A box asks first; before the main window, the title is the one window.
  QWidget* front = QApplication::activeModalWidget();
  if (!front) front = window_to_go_on_in();
  if (!front)
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowType() == Qt::Window) front = w;
  if (front) {
    front->raise();
    front->activateWindow();
  }
}

void hide_passing_focus(QWidget& window) {
  const bool was_active = window.isActiveWindow();
  window.hide();
  if (was_active) QTimer::singleShot(0, &activate_next_window);
}

}  // namespace pirukan::qt
