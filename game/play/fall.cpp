// The falling atom: a fall tick, the steering keys, the landing and the
// release of the next atom.
#include <algorithm>

#include "board/rounding.h"
#include "game/play/play.h"
#include "platform/key_codes.h"

namespace pirukan {

PieceCode Play::draw_from_pool() {
  // Rounding halves to even makes entries 0 and 20 half as likely.
  return atom_pool[rounded(乱数(20))];
}

void Play::下() {
  goal_armed = true;
  chain_count = 0;
  show(Display::chain, "0");
  show(Display::message, "");
  ++fall_step;
  if (fall_y == next_free_row[fall_x]) 着地();
  if (fall_step == 4) {
    fall_step = 0;
    --fall_y;
  }
}

void Play::右() { move_sideways(+1); }

void Play::左() { move_sideways(-1); }

void Play::move_sideways(int step) {
  const int edge = step > 0 ? columns : 1;
  if (fall_x != edge) fall_x = std::int16_t(fall_x + step);
  // An atom that has begun to sink below its row may not pass beside a
  // column whose top is exactly at that row.
  if (fall_y < next_free_row[fall_x] || (fall_y == next_free_row[fall_x] && fall_step != 0))
    fall_x = std::int16_t(fall_x - step);
}

void Play::着地() {
  fall_step = 0;
  falling_in_beaker = false;
  board.set(cell_index(fall_x, fall_y), board.code(falling_atom));
  board.set(falling_atom, board.code(next_atom));
  board.set(next_atom, board.code(second_next_atom));
  board.set(second_next_atom, quota_mode ? next_stage_piece() : draw_from_pool());
  ++next_free_row[fall_x];
  ++landings;
  判定();
}

void Play::判定() {
  falling_active = false;
  clocks_.fall = false;
  chain_count = 0;
  clocks_.pass = true;
}

void Play::release_next_atom() {
  fall_x = release_column;
  fall_y = release_row;
  falling_in_beaker = true;
  falling_active = true;
  clocks_.fall = true;
  clocks_.clock = true;
}

bool Play::steer_to(int x) {
  while (fall_x != x) {
    const int before = fall_x;
    if (!key(fall_x < x ? vk::right : vk::left, 0) || fall_x == before) return false;
  }
  return true;
}

bool Play::drop_into(int x) { return steer_to(x) && key(vk::enter, 0); }

void Play::hard_drop() {
  goal_armed = true;
  fall_suppression = std::int16_t(std::min(fall_suppression + 1, 3000));
  apply_fall_suppression();
  chain_count = 0;
  show(Display::chain, "0");
  show(Display::message, "");
  得点追加(25);
  fall_y = next_free_row[fall_x];
  着地();
}

}  // namespace pirukan
