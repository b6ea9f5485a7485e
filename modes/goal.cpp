// The goal shared by quota and command mode: its text in 指令表示 and the
// step that runs when one of the goal checks finds it met.
#include "game/main_window.h"

namespace pirukan {

void メイン::指令発動() {
  if (quota_mode) {
    show_goal("面");
    return;
  }
  if (settings_.指令モード.value != 1) return;
  draw_order();
  show_goal("指令");
}

void メイン::show_goal(const std::string& word) {
  const std::string head = word + std::to_string(goal_number) + "：";
  switch (goal_type) {
    case GoalType::clear:
      指令表示.text = head + "全消しすべし。";
      return;
    case GoalType::chain:
      指令表示.text = head + std::to_string(goal_target) + "連鎖すべし。";
      return;
    case GoalType::molecule: {
      // A kind that is switched off is not named until it is switched on.
      if (goal_target > last_molecule_kind || !orderable(goal_target)) return;
      const char* verb = goal_target == kind::水素核融合 ? "を起こすべし。" : "を発生させるべし。";
      指令表示.text = head + settings_.name(goal_target) + verb;
      return;
    }
    default:
      return;  // no goal: the label keeps its text
  }
}

bool メイン::orderable(int kind) const {
  const CheckBox& box = settings_.Check1[kind];
  return box.value == 1 && box.enabled;
}

void メイン::指令達成() {
  if (!goal_armed) return;
  if (quota_mode) stage_cleared_step();
  else order_met();
}

}  // namespace pirukan
