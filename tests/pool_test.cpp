/*
 * Checks the atom pool: how often each entry is drawn, the rounding helper, the block a new game
 * takes its pool from, and how the score picks the pool level. Draws follow the fixture's fixed
 * seed, so the counts repeat from run to run.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/rounding.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

using Pool = testing::PlayTest;

TEST_F(Pool, EndEntriesAreDrawnHalfAsOften) {
  play.set_up([](PlayState& ps) {
    // Each entry gets its own index as its symbol ("0", "1", ...), so a drawn symbol names the
    // entry it came from.
    for (int k = 0; k < pool_size; ++k) ps.atom_pool[k] = ps.board.code_of(std::to_string(k));
  });
  std::map<std::string, int> count;
  const int draws = 400000;
  for (int i = 0; i < draws; ++i) ++count[std::string(play.state().board.symbol(play.draw_from_pool()))];
  // 21 distinct symbols means every entry was drawn at least once.
  ASSERT_EQ(count.size(), 21u);
  for (int k = 0; k < pool_size; ++k) {
    // Both ends get 1/40 and the 19 inner entries 1/20, summing to 2/40 + 19/20 = 1; over 400000
    // draws that is 10000 and 20000 draws, with a 5% band of 500 and 1000.
    const double expected = draws * (k == 0 || k == 20 ? 1.0 / 40 : 1.0 / 20);
    EXPECT_NEAR(count[std::to_string(k)], expected, expected * 0.05) << k;
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, std::int64_t> cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {19.5, 20}, {0.49, 0}, {0.51, 1}, {42.83, 43}, {-0.5, 0}};
  for (auto [x, whole] : cases) EXPECT_EQ(rounded(x), whole) << x;
}

TEST_F(Pool, GameStartTakesLevelZeroOfTheFluorineBlock) {
  settings.F原子.value = 0;
  // options is built from settings when the fixture is constructed, so it is rebuilt after the
  // change.
  options = play_options(settings);
  play.start();
  EXPECT_EQ(pool(), atoms.pool(0, 0));
  for (const std::string& s : pool()) EXPECT_NE(s, "F");
}

TEST_F(Pool, LevelFollowsTheScoreAndRoundTenThousandsGiveOxygen) {
  struct Case {
    bool time_match;
    std::int32_t score;
    int level;  // -1: all "O"; -2: unchanged
  };
  // Without a time match, exact multiples of 10000 give an all-"O" pool and 9999 leaves it as it
  // was; with a time match, 5001 already reaches level 1.
  const Case cases[] = {{false, 10000, -1}, {false, 10001, 1},  {false, 30001, 2},
                        {false, 20000, -1}, {false, 100001, 3}, {false, 9999, -2},
                        {true, 5001, 1},    {true, 10001, 2},   {true, 25001, 3}};
  for (const Case& c : cases) {
    play.set_up([&](PlayState& ps) { ps.time_match = c.time_match; });
    // Filling with "x" before each refresh lets the -2 case tell an untouched pool from a refilled
    // one.
    play.set_up([&](PlayState& ps) { ps.atom_pool.fill(ps.board.code_of("x")); });
    play.set_up([&](PlayState& ps) { ps.score = c.score; });
    play.refresh_pool();
    if (c.level == -1) {
      for (const std::string& s : pool()) EXPECT_EQ(s, "O") << c.score;
    } else if (c.level == -2) {
      EXPECT_EQ(pool()[0], "x");
    } else {
      // The level's pool comes from the block chosen by the fixture's current fluorine setting.
      EXPECT_EQ(pool(), atoms.pool(settings.F原子.value, c.level)) << c.score;
    }
  }
}

}  // namespace
}  // namespace pirukan
