#include "headless/settings_controls.h"

#include <array>
#include <utility>

namespace pirukan::sim {

CheckBox* option_box(設定& s, const std::string& name) {
  const std::array<std::pair<const char*, CheckBox*>, 6> boxes{{{"ダイヤモンド", &s.ダイヤモンド},
                                                                {"タイムアタック", &s.タイムアタック},
                                                                {"指令モード", &s.指令モード},
                                                                {"F原子", &s.F原子},
                                                                {"フッ素", &s.フッ素},
                                                                {"勉強モード", &s.勉強モード}}};
  for (auto [n, box] : boxes)
    if (name == n) return box;
  return nullptr;
}

void set_box(CheckBox& box, int value) { box.value = value; }

void select_generation_set(設定& s, int k) {
  s.発生_selected = k;
  s.発生_tag = std::to_string(k);
}

}  // namespace pirukan::sim
