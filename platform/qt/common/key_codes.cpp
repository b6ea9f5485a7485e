/*
 * Maps a Qt key event to the game's virtual key codes: letters and top-row digits pass their Qt
 * code through, keypad digits and F1–F12 are offset from a base code, and a fixed set of other
 * keys maps one to one. modifier_mask turns Qt's modifier flags into the game's bit mask.
 */
#include "platform/qt/common/key_codes.h"

#include <QKeyEvent>

#include "platform/key_codes.h"

namespace pirukan::qt {

std::optional<int> virtual_key(const QKeyEvent& e) {
  const int k = e.key();
  // Letters and digits share their codes with ASCII in both systems.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return e.modifiers() & Qt::KeypadModifier ? vk::keypad_0 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vk::f1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vk::backspace;
    case Qt::Key_Tab: return vk::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::enter;
    case Qt::Key_Shift: return vk::shift_key;
    case Qt::Key_Control: return vk::control_key;
    case Qt::Key_Alt: return vk::alt_key;
    case Qt::Key_Pause: return vk::pause;
    case Qt::Key_Escape: return vk::escape;
    case Qt::Key_Space: return vk::space;
    case Qt::Key_PageUp: return vk::page_up;
    case Qt::Key_PageDown: return vk::page_down;
    case Qt::Key_End: return vk::end;
    case Qt::Key_Home: return vk::home;
    case Qt::Key_Left: return vk::left;
    case Qt::Key_Up: return vk::up;
    case Qt::Key_Right: return vk::right;
    case Qt::Key_Down: return vk::down;
    case Qt::Key_Insert: return vk::insert;
    case Qt::Key_Delete: return vk::delete_key;
    default: return std::nullopt;
  }
}

int modifier_mask(Qt::KeyboardModifiers m) {
  // Only Shift, Control and Alt are carried over; any other modifier, such as Meta or the keypad
  // flag, adds no bit.
  return (m & Qt::ShiftModifier ? vk::shift : 0) | (m & Qt::ControlModifier ? vk::ctrl : 0) |
         (m & Qt::AltModifier ? vk::alt : 0);
}

}  // namespace pirukan::qt
