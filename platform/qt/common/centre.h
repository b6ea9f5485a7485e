#pragma once
// Every window of the game opens in the middle of its screen.
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace pirukan::qt {

inline void move_to_screen_centre(QWidget& window) {
  QRect frame({}, window.size());
  frame.moveCenter(window.screen()->availableGeometry().center());
  window.move(frame.topLeft());
}

}  // namespace pirukan::qt
