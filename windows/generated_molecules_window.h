#pragma once
// The window 発生させた分子: every molecule kind with the number of it that
// the last finished game made.
#include <array>
#include <string>
#include <vector>

#include "molecules/catalogue.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"

namespace pirukan {

class GameOperations;

class 発生させた分子 {
 public:
  explicit 発生させた分子(GameOperations& main);
  発生させた分子(const 発生させた分子&) = delete;
  発生させた分子& operator=(const 発生させた分子&) = delete;

  static constexpr Rect client_area{0, 0, 10560, 5115};
  static inline const Font window_font{"ＪＳＰ明朝", 12};
  std::string caption = "発生させた分子";
  bool visible = false;
  bool enabled = true;
  std::array<Label, molecule_kind_count> 名前, 分子数;
  CommandButton OKButton;
  std::vector<Label*> labels();

  // ---- events ----
  void activate();       // the names follow the settings' captions
  void close_request();  // OKButton and the close box

 private:
  GameOperations& main_;
};

}  // namespace pirukan
