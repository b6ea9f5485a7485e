#pragma once
// The settings dialog's controls by name, changed the way a click changes
// them; the one place to call the dialog's change handlers from.
#include <string>

#include "windows/settings_dialog.h"

namespace pirukan::sim {

// ダイヤモンド, タイムアタック, 指令モード, F原子, フッ素, 勉強モード; nullptr otherwise.
CheckBox* option_box(設定& s, const std::string& name);

void set_box(CheckBox& box, int value);
// Option button k of 発生 (0..4); the tag holds the chosen set as text.
void select_generation_set(設定& s, int k);

}  // namespace pirukan::sim
