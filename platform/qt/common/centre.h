#pragma once
// Every window of the game opens in the middle of its screen, unless the
// player put it somewhere else in an earlier run.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <optional>

namespace pirukan::qt {

inline void move_to_screen_centre(QWidget& window) {
  QRect frame({}, window.size());
  frame.moveCenter(window.screen()->availableGeometry().center());
  window.move(frame.topLeft());
}

// Back to where the window was, when the whole of it is on one of the
// screens there are now (another monitor may have gone); else centred.
inline void move_to_remembered_place(QWidget& window, std::optional<QPoint> place) {
  if (place)
    for (const QScreen* s : QGuiApplication::screens())
      if (s->availableGeometry().contains(QRect(*place, window.size()))) {
        window.move(*place);
        return;
      }
  move_to_screen_centre(window);
}

}  // namespace pirukan::qt
