#include "game/main_window.h"
#include "board/rounding.h"

namespace pirukan {
namespace {
constexpr int waiting_left = 6000, waiting_top = 840;
}

std::string メイン::draw_from_pool() {
  // Rounding halves to even makes entries 0 and 20 half as likely.
  return atom_pool[rounded(乱数(20))];
}

void メイン::下() {
  goal_armed = true;
  chain_count = 0;
  連鎖数表示.text = "0";
  発生物質表示.text.clear();
  ++fall_step;
  if (fall_y == next_free_row[fall_x]) 着地();
  if (fall_step == 4) {
    fall_step = 0;
    --fall_y;
  }
  if (Timer2.running()) {
    temp_move(falling_atom, waiting_left, waiting_top);
  } else {
    場所変換(fall_x, fall_y);
    temp_move(falling_atom, fall_left, fall_top);
  }
}

void メイン::右() { move_sideways(+1); }

void メイン::左() { move_sideways(-1); }

void メイン::move_sideways(int step) {
  const int edge = step > 0 ? columns : 1;
  if (fall_x != edge) fall_x = std::int16_t(fall_x + step);
  // An atom that has begun to sink below its row may not pass beside a
  // column whose top is exactly at that row.
  if (fall_y < next_free_row[fall_x] || (fall_y == next_free_row[fall_x] && fall_step != 0))
    fall_x = std::int16_t(fall_x - step);
  場所変換(fall_x, fall_y);
  temp_move(falling_atom, fall_left, fall_top);
}

void メイン::着地() {
  fall_step = 0;
  temp_move(falling_atom, waiting_left, waiting_top);
  board.set(cell_index(fall_x, fall_y), board.text(falling_atom));
  board.set(falling_atom, board.text(next_atom));
  board.set(next_atom, board.text(second_next_atom));
  board.set(second_next_atom, quota_mode ? next_stage_piece() : draw_from_pool());
  ++next_free_row[fall_x];
  判定();
}

void メイン::判定() {
  falling_active = false;
  落下タイマー.stop();
  chain_count = 0;
  Timer2.start();
}

void メイン::release_next_atom() {
  fall_x = 3;
  fall_y = 8;
  場所変換(3, 8);
  temp_move(falling_atom, fall_left, fall_top);
  falling_active = true;
  // Behind a secondary window or another program the activation starts them.
  if (enabled && window_active) {
    落下タイマー.start();
    カウントタイマー.start();
  }
}

void メイン::hard_drop() {
  goal_armed = true;
  fall_suppression = std::int16_t(std::min(fall_suppression + 1, 3000));
  apply_fall_suppression();
  chain_count = 0;
  連鎖数表示.text = "0";
  発生物質表示.text.clear();
  得点追加(25);
  fall_y = next_free_row[fall_x];
  着地();
  temp_move(falling_atom, waiting_left, waiting_top);
}

}  // namespace pirukan
