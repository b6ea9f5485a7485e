#pragma once
// Plain models of check boxes and option buttons (command buttons have their
// own header). The window-system layer draws them; what a change means is the
// owning window's business.
#include <string>

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"

namespace pirukan {

struct CheckBox {
  std::string caption;
  int value = 0;  // 0 unchecked, 1 checked
  bool enabled = true;
  Rect place;
};

struct OptionButton {
  std::string caption;
  Rect place;
};

}  // namespace pirukan
