#pragma once
// A single-line text box as a plain model.
#include <string>

#include "platform/controls/label.h"

namespace pirukan {

struct TextBox {
  std::string text;
  Rect place;
  Font font;
  int max_length = 0;  // in characters; 0 for no limit
};

}  // namespace pirukan
