#include "fast_game.h"

#include <stdexcept>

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
  if (!main_.settle()) throw std::logic_error("a resolution that does not end");
}

Snapshot FastGame::save() { return {take_snapshot(main_), pieces_}; }

void FastGame::restore(const Snapshot& s) {
  pirukan::restore(main_, s.game);
  pieces_ = s.pieces;
  over_ = false;
}

}  // namespace pirukan::playtest
