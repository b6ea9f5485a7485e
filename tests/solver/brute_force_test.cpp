// The search against a walk that trusts nothing of it: from a position, the
// play engine itself drops each piece into each column, depth first, with
// no table of seen positions, no pruning and no bound but the falling list
// and the diamonds after it. On small random stages both must agree on
// whether the goal can be met and in how few moves, from the start and
// from every position one move in (the dead-end check's question).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "solver/position.h"
#include "solver/search.h"
#include "solver/stage_play.h"
#include "tests/solver/random_goal.h"

namespace pirukan::solve {
namespace {

constexpr int unreachable_goal = 1000;

// The least moves from `from`, `depth` pieces in, that meet the goal
// before the depth `last`; unreachable_goal when none does.
int brute_force(StagePlay& play, const PositionCodec& codec, const Position& from, int depth, int last) {
  if (depth >= last) return unreachable_goal;
  int least = unreachable_goal;
  for (int x = 1; x <= columns; ++x) {
    codec.unpack(from, play.game());
    const Landing landing = play.drop(x);
    if (landing == Landing::cleared) return 1;
    if (landing == Landing::settled)
      least = std::min(least, 1 + brute_force(play, codec, codec.pack(play.game()), depth + 1, last));
  }
  return least;
}

// A small stage without hydrogen, so that no fusion brings the energy a
// conversion key needs: a few short columns, a list of up to four pieces
// and a random goal.
StageRecord small_stage(std::mt19937& rng) {
  static constexpr std::array<const char*, 8> symbols{"O", "O", "C", "N", "N", "S", "Cl", "F"};
  auto pick = [&] { return symbols[std::uniform_int_distribution<std::size_t>(0, symbols.size() - 1)(rng)]; };
  StageRecord r;
  for (int x = 1; x <= columns; ++x) {
    const int height = std::uniform_int_distribution<int>(0, 3)(rng);
    r.next_free_row[x - 1] = height + 1;
    for (int y = 1; y <= height; ++y) r.board[cell_index(x, y)] = pick();
  }
  for (int i = std::uniform_int_distribution<int>(1, 4)(rng); i > 0; --i) r.falling_list.push_back(pick());
  give_random_goal(r, rng, 3);
  return r;
}

TEST(SearchAgainstBruteForce, LeastMovesAndDeadEndsAgreeOnSmallStages) {
  std::mt19937 rng(31);
  int solved = 0, lost = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    const StageRecord stage = small_stage(rng);
    StagePlay play(stage, std::nullopt);
    if (play.over_at_start()) continue;
    Limits limits;
    limits.diamonds_after_list = i % 3;
    const int last = stage.falling_count() + limits.diamonds_after_list;
    const PositionCodec codec(play.start());
    // The start, then each position one move in.
    std::vector<std::pair<Position, PlayState>> froms{{codec.pack(play.start()), play.start().state()}};
    for (int x = 1; x <= columns; ++x) {
      play.game() = play.start();
      if (play.drop(x) == Landing::settled) froms.push_back({codec.pack(play.game()), play.game().state()});
    }
    for (const auto& [position, state] : froms) {
      const int depth = state.landings;
      const int expected = brute_force(play, codec, position, depth, last);
      const Result r = Solver(play, stage.falling_count(), limits).solve_from(state);
      if (expected == unreachable_goal) {
        EXPECT_EQ(int(r.verdict), int(Verdict::no_solution)) << "depth " << depth;
        ++lost;
      } else {
        ASSERT_EQ(int(r.verdict), int(Verdict::solved)) << "depth " << depth;
        EXPECT_EQ(int(r.solution.size()), expected) << "depth " << depth;
        ++solved;
      }
    }
  }
  EXPECT_GT(solved, 100);
  EXPECT_GT(lost, 100);
}

}  // namespace
}  // namespace pirukan::solve
