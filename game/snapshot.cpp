#include "game/snapshot.h"

#include "game/main_window.h"

namespace pirukan {
namespace {
std::array<Timer*, 4> play_timers(メイン& m) {
  return {&m.落下タイマー, &m.Timer2, &m.Timer3, &m.カウントタイマー};
}

std::array<Label*, 5> displays(メイン& m) {
  return {&m.得点表示, &m.エネルギー, &m.落下抑制度表示, &m.連鎖数表示, &m.発生物質表示};
}
}  // namespace

GameSnapshot take_snapshot(メイン& m) {
  GameSnapshot s;
  s.board = m.board;
  s.next_free_row = m.next_free_row;
  s.fall_x = m.fall_x;
  s.fall_y = m.fall_y;
  s.fall_step = m.fall_step;
  s.fall_left = m.fall_left;
  s.fall_top = m.fall_top;
  s.falling_active = m.falling_active;
  s.paused = m.paused;
  s.atom_pool = m.atom_pool;
  s.falling_count = m.falling_count;
  s.falling_next = m.falling_next;
  s.chain_count = m.chain_count;
  s.molecule_found = m.molecule_found;
  s.vanish_list = m.vanish_list;
  s.vanish_target = m.vanish_target;
  s.vanish_registered = m.vanish_registered;
  s.animation_tick = m.animation_tick;
  s.board_clears = m.board_clears;
  s.pending_bonus = m.pending_bonus;
  s.score = m.score;
  s.energy = m.energy;
  s.max_chain = m.max_chain;
  s.molecule_counts = m.molecule_counts;
  s.fall_suppression = m.fall_suppression;
  s.goal_type = m.goal_type;
  s.goal_target = m.goal_target;
  s.goal_number = m.goal_number;
  s.goal_armed = m.goal_armed;
  s.molecule_subname = m.molecule_subname;
  const auto timers = play_timers(m);
  for (std::size_t i = 0; i < timers.size(); ++i)
    s.timers[i] = {timers[i]->running(), timers[i]->interval()};
  const auto shown = displays(m);
  for (std::size_t i = 0; i < shown.size(); ++i) s.displays[i] = shown[i]->text;
  s.game_random = m.game_random();
  return s;
}

void restore(メイン& m, const GameSnapshot& s) {
  m.board = s.board;
  m.next_free_row = s.next_free_row;
  m.fall_x = s.fall_x;
  m.fall_y = s.fall_y;
  m.fall_step = s.fall_step;
  m.fall_left = s.fall_left;
  m.fall_top = s.fall_top;
  m.falling_active = s.falling_active;
  m.paused = s.paused;
  m.atom_pool = s.atom_pool;
  m.falling_count = s.falling_count;
  m.falling_next = s.falling_next;
  m.chain_count = s.chain_count;
  m.molecule_found = s.molecule_found;
  m.vanish_list = s.vanish_list;
  m.vanish_target = s.vanish_target;
  m.vanish_registered = s.vanish_registered;
  m.animation_tick = s.animation_tick;
  m.board_clears = s.board_clears;
  m.pending_bonus = s.pending_bonus;
  m.score = s.score;
  m.energy = s.energy;
  m.max_chain = s.max_chain;
  m.molecule_counts = s.molecule_counts;
  m.fall_suppression = s.fall_suppression;
  m.goal_type = s.goal_type;
  m.goal_target = s.goal_target;
  m.goal_number = s.goal_number;
  m.goal_armed = s.goal_armed;
  m.molecule_subname = s.molecule_subname;
  const auto timers = play_timers(m);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    timers[i]->set_interval(s.timers[i].interval);
    timers[i]->set_running(s.timers[i].running);
  }
  const auto shown = displays(m);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->text = s.displays[i];
  m.game_random() = s.game_random;
}

}  // namespace pirukan
