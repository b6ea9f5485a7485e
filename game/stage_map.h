#pragma once
// ステージ一覧: the course on one page, each stage with its goal, the least
// moves its hint promises and the player's record; choosing one plays it.
#include <string>
#include <vector>

#include "datafiles/stage_records_file.h"

namespace pirukan {

struct StageMapCell {
  int stage = 0;
  std::string goal;     // "水", "3連鎖", "全消し"; empty when the stage cannot be read
  int least_moves = 0;  // 0 when its hint does not say
  StageBest best;
  // The cell's text: the number, the goal, the least moves, the record.
  std::string text() const;
};

inline constexpr const char* stage_map_legend =
    "★ クリア　★★ 最短手数でクリア　★★★ ヒント・一手戻す・お手本なしで最短手数でクリア　"
    "（手数は一番少なかったクリア。Enterかクリックでそのステージを遊びます）";

struct StageMap {
  std::string caption = "ステージ一覧";
  std::vector<StageMapCell> cells;  // stages 1..39 in order
  bool visible = false;
};

}  // namespace pirukan
