// Command mode: random orders while a normal game or a time match runs.
#include <algorithm>

#include "board/rounding.h"
#include "game/play/play.h"

namespace pirukan {

void Play::draw_order() {
  ++goal_number;
  bool any_kind = false;
  for (int k = 0; k <= pirukan::last_molecule_kind; ++k) any_kind = any_kind || orderable(k);
  // Rounding halves to even makes the end values half as likely: types
  // 1, 2, 3 come 1/4, 1/2, 1/4. With no kind to order a molecule order could
  // never be drawn, so the type is drawn again and only types 1 and 2 come.
  do {
    goal_type = GoalType(1 + rounded(乱数(2)));
  } while (goal_type == GoalType::molecule && !any_kind);
  if (goal_type == GoalType::clear) {
    goal_target = 0;
  } else if (goal_type == GoalType::chain) {
    goal_target = std::uint8_t(2 + rounded(乱数(8)));
  } else {
    do {
      goal_target = std::uint8_t(rounded(乱数(pirukan::last_molecule_kind)));
    } while (!orderable(goal_target));
  }
}

void Play::order_met() {
  show(Display::message_append, "指令達成！！");
  得点追加(10000);
  goal_armed = false;
  指令発動();
}

}  // namespace pirukan
