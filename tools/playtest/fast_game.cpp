#include "fast_game.h"

#include <stdexcept>


namespace pirukan::playtest {

FastGame::FastGame(const AtomTable& table, bool fluorine, std::uint64_t seed)
    : play_(options_, table, *this) {
  play_.listen(this);
  play_.draws().seed(seed);
  settings_.set(settings_.タイムアタック, 0);
  settings_.set(settings_.指令モード, 0);
  settings_.set(settings_.F原子, fluorine ? 1 : 0);
  settings_.select(0);  // every molecule kind counts
  options_ = play_options(settings_);
  play_.start();
}

StageRecord FastGame::stage(int) { throw std::logic_error("a normal game has no stages"); }

std::vector<int> FastGame::reachable_columns() const {
  // At the release the atom sits in row 8 with no quarter step, so it can
  // pass every column that is not full.
  const auto& free_row = play_.state().next_free_row;
  std::vector<int> reach{3};
  for (int x = 2; x >= 1 && free_row[x] <= rows; --x) reach.push_back(x);
  for (int x = 4; x <= columns && free_row[x] <= rows; ++x) reach.push_back(x);
  return reach;
}

bool FastGame::place(int x) {
  if (over_) return false;
  steer(x);
  while (play_.clocks().fall) play_.下();
  if (!play_.settle()) throw std::logic_error("a resolution that does not end");
  // The game-over box would open the end-of-game windows: the game ends here.
  over_ = play_.state().last_turn == Turn::game_over;
  ++pieces_;
  return !over_;
}

// A column that cannot be reached leaves the piece where it stopped.
void FastGame::steer(int x) { play_.steer_to(x); }

void FastGame::restore(const Snapshot& s) {
  play_ = s.game;
  play_.listen(this);
  pieces_ = s.pieces;
  over_ = false;
}

}  // namespace pirukan::playtest
