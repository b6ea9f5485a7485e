#pragma once
// The result window 結果: the figures of the last finished game and a
// one-line verdict built from them each time the window comes to the front.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/menu.h"

namespace pirukan {

class GameOperations;

// The verdict on a player: form of address by the score, then the title.
std::string result_comment(std::int64_t score, std::int64_t max_chain, std::int64_t gamer,
                           std::int64_t danger, std::int64_t mania);

class 結果 {
 public:
  explicit 結果(GameOperations& main);
  結果(const 結果&) = delete;
  結果& operator=(const 結果&) = delete;

  static constexpr Rect client_area{0, 0, 2880, 4785};
  std::string caption = "結果";
  bool visible = false;
  bool enabled = true;
  std::array<Label, 7> Label2;  // the captions of the seven figures
  Label 得点の表示, 最高連鎖数表示, 発生物質数, 全消し回数, ゲーマー, 危険, マニア;
  Label Label1;  // the comment
  CommandButton Command1, Command2;
  MenuItem menu_bar;
  std::vector<Label*> labels();

  // ---- events ----
  void activate();      // composes the comment from the value labels
  void show_details();  // Command1 and 更に詳しく
  void close_request(); // Command2, 閉じる and the close box

 private:
  GameOperations& main_;
};

}  // namespace pirukan
