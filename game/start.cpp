/*
 * Resets the main window for a new game: it clears the board, draws three pieces, disables the
 * menus, clears goals and score, and starts the timers.
 */
#include "game/main_window.h"

namespace pirukan {

void メイン::start() {
  menus.二番目->enabled = false;
  if (settings_.タイムアタック.value == 1) {
    time_match = true;
    カウントタイマー.start();
    残り時間表示.text = "残り60秒";
  } else {
    time_match = false;
    カウントタイマー.stop();
  }
  time_left = 60;
  set_energy(0);
  atom_pool = atom_table.pool(settings_.F原子.value, 0);
  for (int i = 0; i < label_count; ++i) board.set(i, "");
  menus.start->enabled = false;
  menus.ノルマ->enabled = false;
  menus.オプション->enabled = false;
  // Drawn in this order: second next, next, then falling.
  for (int piece : {second_next_atom, next_atom, falling_atom}) board.set(piece, draw_from_pool());
  falling_active = true;
  fall_x = 3;
  fall_y = 8;
  goal_type = GoalType::none;
  goal_number = 0;
  goal_armed = true;
  quota_mode = false;
  指令発動();
  fall_step = 0;
  // Converts column 3, row 8 into the screen position used just below.
  場所変換(3, 8);
  temp_move(falling_atom, fall_left, fall_top);
  next_free_row.fill(1);
  // Also becomes the fall timer's interval.
  fall_suppression = 1000;
  apply_fall_suppression();
  得点表示.visible = true;
  Label2.visible = true;
  score = 0;
  show_score();
  落下タイマー.start();
  カウントタイマー.start();
}

}  // namespace pirukan
