/*
 * Picks the falling atom's column for each bot. Greedy places the atom in each reachable column,
 * scores the result, and restores the snapshot before the next try. Reaction is greedy only while
 * the fall is slow enough; random draws uniformly from the reachable columns; still always picks
 * 3.
 */
#include "players.h"

#include <limits>

namespace pirukan::playtest {
namespace {
// What the greedy player wants from a move: points now, and low stacks,
// above all in column 3, whose filling ends the game.
double merit(const Play& after, std::int32_t score_before) {
  double height_cost = 0;
  for (int x = 1; x <= columns; ++x) {
    const double h = after.state().next_free_row[x] - 1;
    // The cost grows with the square of the height: a height of 2 costs 600 in column 3 but only
    // 120 elsewhere.
    height_cost += (x == 3 ? 150 : 30) * h * h;
  }
  return double(after.state().score - score_before) - height_cost;
}

int greedy_column(FastGame& game) {
  const Snapshot before = game.save();
  // With no reachable column, 3 is returned.
  int best_column = 3;
  double best = -std::numeric_limits<double>::infinity();
  for (int x : game.reachable_columns()) {
    game.place(x);
    // A losing placement scores -max, which is still above -infinity, so one is picked even when
    // every column loses.
    const double value = game.over() ? -std::numeric_limits<double>::max()
                                     : merit(game.game(), before.game.state().score);
    // Restoring before the next column, and before returning, leaves the real game unmoved.
    game.restore(before);
    if (value > best) {
      best = value;
      best_column = x;
    }
  }
  return best_column;
}
}  // namespace

std::string Player::name() const {
  switch (style) {
    case Style::greedy: return "greedy";
    case Style::reaction: return "reaction " + std::to_string(reaction_ms) + " ms";
    case Style::random: return "random";
    case Style::still: return "still";
  }
  return {};
}

int Chooser::column(FastGame& game) {
  switch (player_.style) {
    case Style::greedy: return greedy_column(game);
    case Style::reaction:
      // With reaction_ms 50, a fall interval of 60 steers greedily, while 40 leaves the atom in
      // column 3.
      return game.game().state().fall_suppression >= player_.reaction_ms ? greedy_column(game) : 3;
    case Style::random: {
      const std::vector<int> reach = game.reachable_columns();
      // This assumes at least one reachable column.
      return reach[std::uniform_int_distribution<std::size_t>(0, reach.size() - 1)(random_)];
    }
    case Style::still: return 3;
  }
  return 3;
}

}  // namespace pirukan::playtest
