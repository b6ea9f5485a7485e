#pragma once
// A window of the game that lives as long as its model in the main window
// (ステージ一覧, 新しい問題): made and shown over the main window when the
// model appears, hidden and deleted when it goes. Hiding hands the keyboard
// back (window_focus.h); the deletion waits for the event loop, so that the
// window's own handler may end it.
#include <QPointer>
#include <QWidget>

#include "platform/qt/game/main_view.h"
#include "platform/qt/game/window_focus.h"

namespace pirukan::qt {

// Centred on the main window, shown and given the keyboard.
inline void show_over(QWidget& window, const MainView& main_view) {
  window.adjustSize();
  QRect frame({}, window.size());
  frame.moveCenter(main_view.frameGeometry().center());
  window.move(frame.topLeft());
  window.show();
  window.activateWindow();
}

// The window while the model exists (made by `make` at first), else none.
template <class Window, class Make>
Window* follow_model(bool model_exists, QPointer<Window>& window, const MainView& main_view, Make&& make) {
  if (!model_exists) {
    if (window) {
      hide_passing_focus(*window);
      window->deleteLater();
      window = nullptr;
    }
    return nullptr;
  }
  if (!window) {
    window = make();
    show_over(*window, main_view);
  }
  return window;
}

}  // namespace pirukan::qt
