// Puzzles made on demand: the puzzle of the day's order, the stop flag, and
// the orders no puzzle is made for. The promises of each level are proven
// by the solver's own program in tests/solver/check_puzzles.py.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "generator/daily.h"
#include "generator/puzzle.h"
#include "generator/sketch.h"
#include "solver/rating.h"
#include "solver/stage_play.h"

namespace pirukan::generator {
namespace {

TEST(DailyOrder, IsTheSameForOneDateAndHardForEveryDate) {
  const PuzzleOrder a = daily_order(2027, 3, 14), b = daily_order(2027, 3, 14);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.goal.type, b.goal.type);
  EXPECT_EQ(a.goal.target, b.goal.target);
  std::set<std::uint64_t> seeds;
  std::set<GoalType> goals;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 28; ++day) {
      const PuzzleOrder o = daily_order(2027, month, day);
      EXPECT_EQ(o.level, Level::hard);
      seeds.insert(o.seed);
      goals.insert(o.goal.type);
      if (o.goal.type == GoalType::chain) {
        EXPECT_TRUE(o.goal.target >= 2 && o.goal.target <= 5) << o.goal.target;
      }
    }
  EXPECT_EQ(seeds.size(), 12u * 28u) << "two days of a year share a puzzle";
  EXPECT_EQ(goals, (std::set<GoalType>{GoalType::molecule, GoalType::chain, GoalType::clear}));
  // Days that differ only in how the date's numbers might be added up.
  EXPECT_NE(daily_order(2027, 1, 12).seed, daily_order(2027, 12, 1).seed);
}

TEST(DailyPuzzle, OneDateMakesOneStage) {
  // A day whose puzzle is quick to make.
  const PuzzleOrder order = daily_order(2027, 1, 9);
  const std::atomic<bool> go_on{false};
  const MadePuzzle first = make_puzzle(order, {}, go_on), second = make_puzzle(order, {}, go_on);
  ASSERT_FALSE(first.stopped);
  EXPECT_EQ(first.stage, second.stage);
  EXPECT_EQ(first.seed, order.seed);
  EXPECT_GE(first.rating.least_moves, 7);
  EXPECT_LE(first.rating.least_moves, 8);
  EXPECT_EQ(first.rating.winning_first_moves, 1);
}

TEST(MakePuzzle, StopsWhenTheCallerSaysSo) {
  // Water at 難しい takes long to make: only the stop ends it here.
  const PuzzleOrder slow{{GoalType::molecule, 12}, Level::hard, 1};
  const std::atomic<bool> stopped_before{true};
  const MadePuzzle none = make_puzzle(slow, {}, stopped_before);
  EXPECT_TRUE(none.stopped);
  EXPECT_EQ(none.drawn, 0);
  EXPECT_TRUE(none.stage.falling_list.empty());

  std::atomic<bool> stop{false};
  long long ratings = 0;
  const MadePuzzle stopped = make_puzzle(slow, [&](const PuzzleProgress& p) {
    ratings = p.rated;
    if (p.rated == 3) stop = true;
  }, stop);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(ratings, 3);
  EXPECT_TRUE(stopped.stage.falling_list.empty());
}

TEST(MakePuzzle, TheSolversWalkHeedsTheStopFlag) {
  Sketch s;
  s.goal = Goal{GoalType::clear, 0, "clear"};
  s.stacks[0] = {1, 3};
  s.falling = {1, 2, 3, 4, 5, 6, 1, 3};
  const std::atomic<bool> stop{true};
  solve::StagePlay play(record_of(s), std::nullopt);
  solve::Limits limits;
  limits.stop = &stop;
  EXPECT_EQ(solve::rate(play, int(s.falling.size()), limits).verdict, solve::Verdict::stopped);
}

TEST(MakePuzzle, RefusesOrdersNoPuzzleIsMadeFor) {
  const std::atomic<bool> stop{false};
  for (const PuzzleGoal goal : {PuzzleGoal{GoalType::chain, 6}, PuzzleGoal{GoalType::chain, 1},
                                PuzzleGoal{GoalType::molecule, kind::フラーレン}, PuzzleGoal{GoalType::molecule, 51}})
    EXPECT_THROW(make_puzzle(PuzzleOrder{goal, Level::easy, 1}, {}, stop), std::invalid_argument)
        << int(goal.type) << " " << goal.target;
}

}  // namespace
}  // namespace pirukan::generator
