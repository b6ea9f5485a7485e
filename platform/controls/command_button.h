#pragma once
// A command button as a plain model; click() is what a press does.
#include <functional>
#include <string>

#include "platform/controls/label.h"

namespace pirukan {

struct CommandButton {
  std::string caption;
  Rect place;
  bool enabled = true;
  bool is_default = false;  // Enter presses it
  std::function<void()> on_click;

  void click() {
    if (enabled && on_click) on_click();
  }
};

inline CommandButton command_button(std::string caption, Rect place) {
  CommandButton b;
  b.caption = std::move(caption);
  b.place = place;
  return b;
}

}  // namespace pirukan
