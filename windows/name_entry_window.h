#pragma once
// The name-entry window 名前入力 ("ランクイン！！"): asks for the player's
// name when a finished game's score earns a place in the ranking.
#include <optional>
#include <string>
#include <string_view>

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"
#include "platform/controls/text_box.h"

namespace pirukan {

class GameOperations;

inline constexpr const char* anonymous_name = "名無しの権兵衛";

class 名前入力 {
 public:
  explicit 名前入力(GameOperations& main);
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

  // What Text1 shows for a typed text: at most 7 characters, each one the
  // score file gives back unchanged. A character that the file would turn
  // into its code page 932 twin is that twin as typed ("〜" becomes "～");
  // nullopt when any other character could not be stored as it is (a
  // double quote, a control character, "¥", or one outside code page 932).
  // An edit that gives nullopt is refused whole, keeping the text before it.
  static std::optional<std::string> as_typed(std::string_view typed);
  // Types the text key by key; each refused key is dropped.
  void type(std::string_view keys);

  // ---- events ----
  void activate();  // empties Text1
  void exit_();     // Enter in Text1, Command1, the menu item OK and the close box

 private:
  GameOperations& main_;
};

}  // namespace pirukan
