#pragma once
// The main windows open in the middle of their screen, unless the player
// put them somewhere else in an earlier run; the windows they open, over
// them.
#include <QGuiApplication>
#include <algorithm>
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

// Over the middle of the window that opened it, kept on that window's
// screen: the main window may stand where the player left it, and a box
// in the middle of the screen would then open away from it.
inline void move_over(QWidget& window, const QWidget& owner) {
  QRect frame({}, window.size());
  frame.moveCenter(owner.frameGeometry().center());
  const QRect screen = owner.screen()->availableGeometry();
  frame.moveLeft(std::clamp(frame.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - frame.width())));
  frame.moveTop(std::clamp(frame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - frame.height())));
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
