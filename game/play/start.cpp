/*
 * Sets up play where a game begins: a normal game from the options, a quota stage, or power-on,
 * and clears the game's counts. A normal game fills the pool from the atom table, draws the three
 * pieces and resets the goal, rows, suppression and score; a quota stage sets its modes and leaves
 * the board to ノルマモード関係.
 */
#include "game/play/play.h"

namespace pirukan {

void Play::start() {
  if (options_->time_match_chosen) {
    time_match = true;
    clocks_.clock = true;
    show(Display::time, "残り60秒");
  } else {
    time_match = false;
    clocks_.clock = false;
  }
  time_left = 60;
  set_energy(0);
  board.clear();
  const AtomPool& pool = atom_table_->pool(options_->fluorine, 0);
  for (int i = 0; i < pool_size; ++i) atom_pool[i] = board.code_of(pool[i]);
  for (int piece : {second_next_atom, next_atom, falling_atom}) board.set(piece, draw_from_pool());
  falling_active = true;
  fall_x = release_column;
  fall_y = release_row;
  falling_in_beaker = true;
  goal_type = GoalType::none;
  goal_number = 0;
  goal_armed = true;
  quota_mode = false;
  指令発動();
  fall_step = 0;
  next_free_row.fill(1);
  fall_suppression = 1000;
  // Bumping fall_interval_set is what makes the window's set_timers give the fall timer the new
  // interval of 1000.
  apply_fall_suppression();
  score = 0;
  show_score();
  clocks_.fall = true;
  clocks_.clock = true;
}

void Play::start_quota(int stage) {
  set_energy(0);
  goal_number = std::uint8_t(stage);
  falling_active = true;
  goal_armed = true;
  quota_mode = true;
  time_match = false;
  paused = false;  // a stage given whole may be started from a pause
  score = 0;
  ノルマモード関係();
}

void Play::power_on(std::uint64_t seed) {
  last_quota_stage_ = 30;
  debug_mode = false;
  time_match = false;
  random_.seed(seed);
  board.clear();
  falling_active = false;
  clocks_.fall = clocks_.clock = false;
  paused = false;
}

// Only the molecule counts, the longest chain and the board clears are cleared; score and energy
// are left as they are.
void Play::forget_counts() {
  molecule_counts.fill(0);
  max_chain = 0;
  board_clears = 0;
}

}  // namespace pirukan
