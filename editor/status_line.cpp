#include "editor/editor_window.h"

namespace pirukan {

std::string ステージエディタ::status_line() const {
  // In the words of the game's goal label; a stage of the course may ask
  // for a molecule, which the editor knows only by its number.
  std::string goal;
  switch (goal_type) {
    case GoalType::clear: goal = "全消しすべし。"; break;
    case GoalType::chain: goal = std::to_string(goal_target) + "連鎖すべし。"; break;
    case GoalType::molecule: goal = "分子" + std::to_string(goal_target) + "番を発生させるべし。"; break;
    default: goal = "なし"; break;
  }
  return "指令：" + goal + (last_save.empty() ? "" : "　" + last_save);
}

}  // namespace pirukan
