/*
 * Lists the goals a finished figure can be taken apart for, picks which one the goal dialog starts
 * on, and names each goal twice: a caption for the author and the word the generator's --goal
 * takes.
 */
#include "editor/figure_goal.h"

#include <algorithm>

namespace pirukan {

std::vector<FigureGoal> figure_goals(GoalType type, int target) {
  std::vector<FigureGoal> goals{{GoalType::molecule, figure_own_molecule}, {GoalType::clear, 0}};
  for (int n = 2; n <= longest_figure_chain; ++n) goals.push_back({GoalType::chain, n});
  if (type == GoalType::molecule) goals.push_back({GoalType::molecule, target});
  return goals;
}

std::size_t suggested_figure_goal(const std::vector<FigureGoal>& goals, GoalType type, int target) {
  // A clear goal is looked up with target 0, as the list holds it; a chain of 1 or of 12 finds no
  // entry and gives index 0, the figure's own molecule.
  const FigureGoal stage{type, type == GoalType::clear ? 0 : target};
  const auto it = std::find(goals.begin(), goals.end(), stage);
  return it == goals.end() ? 0 : std::size_t(it - goals.begin());
}

std::string caption_of(const FigureGoal& goal) {
  switch (goal.type) {
    case GoalType::clear: return "全消し";
    case GoalType::chain: return std::to_string(goal.target) + "連鎖";
    default:
      return goal.target == figure_own_molecule ? "図の分子を発生させる"
                                                : "分子" + std::to_string(goal.target) + "番を発生させる";
  }
}

std::string stagegen_goal(const FigureGoal& goal) {
  switch (goal.type) {
    case GoalType::clear: return "clear";
    case GoalType::chain: return "chain" + std::to_string(goal.target);
    default: return goal.target == figure_own_molecule ? "figure" : "kind" + std::to_string(goal.target);
  }
}

}  // namespace pirukan
