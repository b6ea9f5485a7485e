#pragma once
// The title window タイトル: the program's first window. A key or a click
// anywhere on it dismisses it, and the main window takes its place.
#include <vector>

#include "platform/controls/label.h"
#include "platform/random.h"
#include "platform/seam.h"

namespace pirukan {

class タイトル {
 public:
  タイトル();

  static constexpr Rect client_area{0, 0, 4860, 1665};
  static constexpr Rgb background{128, 128, 255};
  Label メインタイトル, サブタイトル, Label1, 著作権, 制作者;
  bool visible = true;
  std::vector<Label*> labels();

  // Creation, once the program knows it is the only copy running: the
  // start-up sound, and the game's random generator seeded.
  void load(WindowSystem& ws, Random& game_random);
  // A key, a mouse button or a click on a label: the title goes away for
  // good and the main window is shown.
  void dismiss() { visible = false; }
};

}  // namespace pirukan
