#include "fast_game.h"

namespace pirukan::playtest {

FastGame::FastGame(const std::filesystem::path& data_dir, const AtomTable& table, bool fluorine,
                   std::uint64_t seed)
    : ws_(seed), main_(settings_, ws_, data_dir) {
  main_.load();
  main_.activate();
  main_.atom_table = table;
  settings_.set(settings_.タイムアタック, 0);
  settings_.set(settings_.指令モード, 0);
  settings_.set(settings_.F原子, fluorine ? 1 : 0);
  settings_.select(0);  // every molecule kind counts
  main_.start();
}

std::vector<int> FastGame::reachable_columns() const {
  // At the release the atom sits in row 8 with no quarter step, so it can
  // pass every column that is not full.
  const auto& free_row = main_.next_free_row;
  std::vector<int> reach{3};
  for (int x = 2; x >= 1 && free_row[x] <= rows; --x) reach.push_back(x);
  for (int x = 4; x <= columns && free_row[x] <= rows; ++x) reach.push_back(x);
  return reach;
}

bool FastGame::place(int x) {
  if (over_) return false;
  steer(x);
  try {
    while (main_.落下タイマー.running()) main_.落下タイマー.tick();
    resolve();
  } catch (const GameOver&) {
    over_ = true;
  }
  ++pieces_;
  return !over_;
}

void FastGame::steer(int x) {
  while (main_.fall_x != x) {
    const int before = main_.fall_x;
    main_.key_down(x < before ? vk::left : vk::right, 0);
    if (main_.fall_x == before) return;  // refused: the column is not reachable
  }
}

void FastGame::resolve() {
  // At most one of the two runs at a time: a pass starts the animation, the
  // animation's last frame starts the next pass.
  for (;;) {
    if (main_.Timer2.running())
      main_.Timer2.tick();
    else if (main_.Timer3.running())
      main_.Timer3.tick();
    else
      return;
  }
}

Snapshot FastGame::save() {
  const メイン& m = main_;
  Snapshot s{m.board, m.next_free_row, m.fall_x, m.fall_y, m.fall_step, m.falling_active,
             m.atom_pool, m.chain_count, m.molecule_found, m.vanish_list, m.vanish_target,
             m.vanish_registered, m.animation_tick, m.board_clears, m.pending_bonus, m.score,
             m.energy, m.max_chain, m.molecule_counts, m.fall_suppression, m.goal_armed,
             m.molecule_subname, {}, main_.game_random()};
  const std::array<const Timer*, 3> timers{&m.落下タイマー, &m.Timer2, &m.Timer3};
  for (std::size_t i = 0; i < timers.size(); ++i)
    s.timers[i] = {timers[i]->running(), timers[i]->interval()};
  s.pieces = pieces_;
  return s;
}

void FastGame::restore(const Snapshot& s) {
  メイン& m = main_;
  m.board = s.board;
  m.next_free_row = s.next_free_row;
  m.fall_x = s.fall_x;
  m.fall_y = s.fall_y;
  m.fall_step = s.fall_step;
  m.falling_active = s.falling_active;
  m.atom_pool = s.atom_pool;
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
  m.goal_armed = s.goal_armed;
  m.molecule_subname = s.molecule_subname;
  const std::array<Timer*, 3> timers{&m.落下タイマー, &m.Timer2, &m.Timer3};
  for (std::size_t i = 0; i < timers.size(); ++i) {
    timers[i]->set_interval(s.timers[i].interval);
    timers[i]->set_running(s.timers[i].running);
  }
  m.game_random() = s.game_random;
  pieces_ = s.pieces;
  over_ = false;
}

}  // namespace pirukan::playtest
