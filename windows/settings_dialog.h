#pragma once
// The settings dialog 設定: its controls are the game's options while the
// program runs; every other window reads them from here when it needs them.
#include <array>
#include <string>

#include "board/label.h"
#include "molecules/catalogue.h"
#include "molecules/search.h"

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

class 設定 : public KindSwitches {
 public:
  設定();

  CheckBox ダイヤモンド, タイムアタック, 指令モード, F原子, フッ素, 勉強モード;
  std::array<OptionButton, 5> 発生;
  int 発生_selected = 0;
  std::string 発生_tag = "0";  // generation_set, as the tag of 発生(0) holds it
  std::array<CheckBox, molecule_kind_count> Check1;
  bool visible = false;
  bool window_enabled = true;

  bool enabled(int kind) const override { return Check1[kind].value == 1; }
  bool stable_set_chosen() const override { return 発生_selected == 1; }
  const std::string& name(int kind) const { return Check1[kind].caption; }
  int generation_set() const;
};

}  // namespace pirukan
