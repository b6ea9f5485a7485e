#pragma once
// The ranking window ランキング ("スコアランキング"): one list of five places
// of the ranking. It is destroyed on every close and built anew, with the way
// to the results disabled, on the next opening (see メイン::ranking()).
#include <array>
#include <string>
#include <vector>

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"

namespace pirukan {

class GameOperations;

class ランキング {
 public:
  explicit ランキング(GameOperations& main);
  ランキング(const ランキング&) = delete;
  ランキング& operator=(const ランキング&) = delete;

  static constexpr Rect client_area{0, 0, 7095, 4950};
  static inline const Font window_font{"TT-JTCナミキ教科書体P", 20.25};
  std::string caption = "スコアランキング";
  bool visible = false;
  bool enabled = true;
  Label 表示, 時間, 消え方, Label1, Label2, Label4;  // Label1, 2, 4: the column heads
  std::array<Label, 5> Label3, 名前, 点;          // Label3: the places 1..5
  CommandButton Command1, Command2;
  MenuItem menu_bar;
  // Bound once the menu is built: the item the game enables, the category
  // items that carry the check mark.
  MenuItem* 結果表示 = nullptr;
  std::array<MenuItem*, 5> categories{};
  std::vector<Label*> labels();

  // ---- events ----
  void activate();           // the check mark follows the caption of 消え方
  void category(int k);      // a category item ランキング(k)
  void 初期化_click();
  void show_results();       // Command1 and 結果表示
  void close_request();      // Command2, 閉じる and the close box

  void check_category(int k);  // -1: none

 private:
  GameOperations& main_;
};

}  // namespace pirukan
