#pragma once
// The bots. Each chooses the column of the falling atom from the reachable
// ones; none presses Down, Enter or a function key.
#include <cstdint>
#include <random>
#include <string>

#include "fast_game.h"

namespace pirukan::playtest {

enum class Style {
  greedy,    // tries every reachable column and keeps the best outcome
  reaction,  // greedy while the fall is slow enough to steer, else no steering
  random,    // any reachable column
  still,     // never steers: every atom falls in column 3
};

struct Player {
  Style style;
  int reaction_ms = 50;  // reaction: the shortest fall interval it still steers at
  std::string name() const;
};

class Chooser {
 public:
  Chooser(Player p, std::uint64_t seed) : player_(p), random_(seed) {}
  int column(FastGame& game);

 private:
  Player player_;
  std::mt19937_64 random_;
};

}  // namespace pirukan::playtest
