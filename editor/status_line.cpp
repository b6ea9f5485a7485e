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
  // An edit after a save or a read is not in that file, whatever it says.
  std::string file;
  if (modified()) file = unsaved_changes;
  else if (file_ != 0) file = "ステージ" + std::to_string(file_) + (saved_ ? "に保存しました。" : "を読み込みました。");
  return "指令：" + goal + (file.empty() ? "" : "　" + file);
}

}  // namespace pirukan
