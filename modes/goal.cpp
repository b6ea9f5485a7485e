// The goal shared by quota and command mode: its words in 指令表示 and the
// step that runs when one of the goal checks finds it met.
#include "game/play/play.h"

namespace pirukan {

void Play::指令発動() {
  if (quota_mode) {
    show_goal("面");
    return;
  }
  if (!options_->command_mode) return;
  draw_order();
  show_goal("指令");
}

std::string Play::goal_words() const {
  switch (goal_type) {
    case GoalType::clear:
      return "全消しすべし。";
    case GoalType::chain:
      return std::to_string(goal_target) + "連鎖すべし。";
    case GoalType::molecule:
      if (goal_target > last_molecule_kind) return {};
      return options_->names[std::size_t(goal_target)] +
             (goal_target == kind::水素核融合 ? "を起こすべし。" : "を発生させるべし。");
    default:
      return {};
  }
}

void Play::show_goal(const std::string& word) {
  // A goal that cannot be put in words shows none, never the last stage's;
  // a kind that is switched off is not named until it is switched on.
  const std::string words = goal_words();  // a molecule's only for a kind of the catalogue
  const bool named = !words.empty() && (goal_type != GoalType::molecule || orderable(goal_target));
  // A stage given whole has no number to show.
  const std::string number = plays_given_stage() ? "" : std::to_string(goal_number);
  show(Display::goal, named ? word + number + "：" + words : "");
}

void Play::指令達成() {
  if (!goal_armed) return;
  // A molecule goal is met as the molecule is recognised, before its vanish
  // frames show the chain: the stage's clear box stood over the last fall
  // step's "0".
  if (goal_type == GoalType::molecule) show(Display::chain, std::to_string(chain_count));
  if (quota_mode) stage_cleared_step();
  else order_met();
}

}  // namespace pirukan
