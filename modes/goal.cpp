// The goal shared by quota and command mode: its text in 指令表示 and the
// step that runs when one of the goal checks finds it met.
#include "game/main_window.h"
#include "modes/goal_words.h"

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
  // A goal that cannot be put in words shows none, never the last stage's;
  // a kind that is switched off is not named until it is switched on.
  const std::string words = goal_words(goal_type, goal_target, settings_, last_molecule_kind);
  const bool named = goal_type != GoalType::molecule || orderable(goal_target);
  指令表示.text = named && !words.empty() ? word + std::to_string(goal_number) + "：" + words : "";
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
