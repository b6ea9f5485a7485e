// A snapshot puts back everything play changed: a move tried through the
// rules and undone leaves the game as it was, mid-resolution included.
#include "game/snapshot.h"
#include "game_fixture.h"

namespace pirukan::testing {
namespace {

class SnapshotTest : public GameTest {
 protected:
  // An O under an H in column 1: an H dropped into column 2 makes water.
  void water_ahead() {
    game.start();
    put_board({".", ".", ".", ".", ".", ".", "H", "O"});
  }
};

void expect_same(メイン& game, const GameSnapshot& s) {
  const GameSnapshot now = take_snapshot(game);
  for (int i = 0; i < label_count; ++i) EXPECT_EQ(now.board.Label1[i], s.board.Label1[i]) << i;
  EXPECT_EQ(now.next_free_row, s.next_free_row);
  EXPECT_EQ(now.energy, s.energy);
  EXPECT_EQ(now.score, s.score);
  EXPECT_EQ(now.fall_suppression, s.fall_suppression);
  EXPECT_EQ(now.chain_count, s.chain_count);
  EXPECT_EQ(now.molecule_counts, s.molecule_counts);
  EXPECT_EQ(now.atom_pool, s.atom_pool);
  EXPECT_EQ(now.displays, s.displays);
  for (std::size_t t = 0; t < s.timers.size(); ++t) {
    EXPECT_EQ(now.timers[t].running, s.timers[t].running) << t;
    EXPECT_EQ(now.timers[t].interval, s.timers[t].interval) << t;
  }
  EXPECT_EQ(game.乱数(1000), GameSnapshot(s).game_random(1000));
}

TEST_F(SnapshotTest, UndoesAMoveThatMadeAMolecule) {
  water_ahead();
  const GameSnapshot before = take_snapshot(game);
  drop("H", 2);  // water, then the next piece
  settle();
  ASSERT_EQ(game.molecule_counts[kind::水], 1);
  restore(game, before);
  expect_same(game, before);
}

TEST_F(SnapshotTest, PutsBackAResolutionInTheMiddleOfItsAnimation) {
  water_ahead();
  drop("H", 2);
  game.Timer2.tick();  // the pass books the water and starts the animation
  ASSERT_TRUE(game.Timer3.running());
  const GameSnapshot mid = take_snapshot(game);
  settle();
  restore(game, mid);
  expect_same(game, mid);
  settle();  // and the resolution runs on to its end from there
  EXPECT_EQ(game.board.記号取得(1, 1), "");
  EXPECT_TRUE(game.落下タイマー.running());
}

}  // namespace
}  // namespace pirukan::testing
