#pragma once
// The settings dialog's option boxes by the names a script uses.
#include <string>

#include "windows/settings_dialog.h"

namespace pirukan::sim {

// ダイヤモンド, タイムアタック, 指令モード, F原子, フッ素, 勉強モード; nullptr otherwise.
CheckBox* option_box(設定& s, const std::string& name);

}  // namespace pirukan::sim
