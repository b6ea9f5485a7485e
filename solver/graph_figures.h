#pragma once
// Figures of every position of a walk (walk.h), read off its graph: the
// least number of moves to the goal, the moves that keep it within reach,
// and the random player's chance. The rating reads them at the start and
// along its solution; the generator reads them at every position, each of
// which is the start of a stage of its own.
#include <cstdint>
#include <limits>
#include <vector>

#include "walk.h"

namespace pirukan::solve {

inline constexpr int out_of_reach = std::numeric_limits<int>::max();

inline bool is_position(const StageGraph& g, std::uint32_t to) { return to < g.size(); }

// The least number of moves from each position to the goal (out_of_reach
// when it cannot be met). With `keyless` the moves with conversion keys are
// left out.
std::vector<int> moves_to_goal(const StageGraph& g, bool keyless);

struct MoveCount {
  int distinct = 0;
  int winning = 0;
};

// The moves of position i as Solver::first_moves counts them. A landing
// whose position the walk did not keep counts as distinct on its own: the
// walk stops keeping them only where no further move can win.
MoveCount count_moves(const StageGraph& g, std::uint32_t i, const std::vector<int>& to_goal);

// The chance from each position that a player who drops every piece into a
// column chosen at random, each column the arrow keys can reach as likely
// as another, and never presses a conversion key, meets the goal. With
// `every_position` false only the start's chance and those it depends on
// are worked out (the others read 0).
std::vector<double> random_wins(const StageGraph& g, bool every_position);

}  // namespace pirukan::solve
