#pragma once
// The dump of the windows at the end of a game, as their labels show them.
#include <string>

#include "game/main_window.h"

namespace pirukan::sim {

std::string ranking_json(メイン& m);  // null while the window does not exist
std::string name_entry_json(const 名前入力& w);
std::string results_json(const 結果& w);
std::string molecules_json(const 発生させた分子& w);

}  // namespace pirukan::sim
