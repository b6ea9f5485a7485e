// The goal shared by quota and command mode: its words in 指令表示 and the
// step that runs when one of the goal checks finds it met.
#include "game/play.h"

namespace pirukan {

void Play::指令発動() {
  if (quota_mode) {
    show_goal("面");
    return;
  }
  if (!options_->command_mode()) return;
  draw_order();
  show_goal("指令");
}

std::string Play::goal_words(const std::string& word) const {
  const std::string head = word + std::to_string(goal_number) + "：";
  switch (goal_type) {
    case GoalType::clear:
      return head + "全消しすべし。";
    case GoalType::chain:
      return head + std::to_string(goal_target) + "連鎖すべし。";
    case GoalType::molecule: {
      // A kind that is switched off is not named until it is switched on.
      if (goal_target > last_molecule_kind || !orderable(goal_target)) return {};
      const char* verb = goal_target == kind::水素核融合 ? "を起こすべし。" : "を発生させるべし。";
      return head + options_->name(goal_target) + verb;
    }
    default:
      return {};
  }
}

void Play::show_goal(const std::string& word) {
  // Without words for the goal the label keeps its text.
  if (const std::string words = goal_words(word); !words.empty()) show(Display::goal, words);
}

void Play::指令達成() {
  if (!goal_armed) return;
  if (quota_mode) stage_cleared_step();
  else order_met();
}

}  // namespace pirukan
