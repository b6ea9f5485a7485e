#pragma once
// The name-entry window 名前入力 ("ランクイン！！"): asks for the player's
// name when a finished game's score earns a place in the ranking.
#include <string>
#include <string_view>

#include "board/label.h"
#include "platform/menu.h"
#include "windows/command_button.h"
#include "windows/text_box.h"

namespace pirukan {

class メイン;

inline constexpr const char* anonymous_name = "名無しの権兵衛";

class 名前入力 {
 public:
  explicit 名前入力(メイン& main);
  名前入力(const 名前入力&) = delete;
  名前入力& operator=(const 名前入力&) = delete;

  static constexpr Rect client_area{0, 0, 3825, 1155};
  std::string caption = "ランクイン！！";
  bool visible = false;
  bool enabled = true;
  Label Label1;
  TextBox Text1;
  CommandButton Command1;
  MenuItem menu_bar;

  // Whether Text1 may hold this text: at most 7 characters, every one
  // storable in the score file (code page 932, no double quote, no control
  // character). An edit that would break this is refused whole, keeping
  // what was typed before.
  static bool accepts(std::string_view text);
  // Types the text key by key; each refused key is dropped.
  void type(std::string_view keys);

  // ---- events ----
  void activate();  // empties Text1
  void exit_();     // Enter in Text1, Command1, the menu item OK and the close box

 private:
  メイン& main_;
};

}  // namespace pirukan
