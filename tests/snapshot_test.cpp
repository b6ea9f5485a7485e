// A copy of the play is a snapshot: a move tried through the rules and
// undone by putting the copy back leaves the game as it was, mid-resolution
// included, and the game runs on from there as it would have.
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
  // Puts a copy back as a tool does, through a step so the window follows.
  void put_back(const Play& copy) {
    game.step([&] { game.play = copy; });
  }
};

void expect_same(const Play& now, const Play& s) {
  EXPECT_EQ(now.board, s.board);
  EXPECT_EQ(now.next_free_row, s.next_free_row);
  EXPECT_EQ(now.energy, s.energy);
  EXPECT_EQ(now.score, s.score);
  EXPECT_EQ(now.fall_suppression, s.fall_suppression);
  EXPECT_EQ(now.chain_count, s.chain_count);
  EXPECT_EQ(now.molecule_counts, s.molecule_counts);
  EXPECT_EQ(now.atom_pool, s.atom_pool);
  EXPECT_EQ(now.clocks.fall, s.clocks.fall);
  EXPECT_EQ(now.clocks.pass, s.clocks.pass);
  EXPECT_EQ(now.clocks.frame, s.clocks.frame);
  EXPECT_EQ(Play(now).乱数(1000), Play(s).乱数(1000));
}

TEST_F(SnapshotTest, UndoesAMoveThatMadeAMolecule) {
  water_ahead();
  const Play before = game.play;
  drop("H", 2);  // water, then the next piece
  settle();
  ASSERT_EQ(game.play.molecule_counts[kind::水], 1);
  put_back(before);
  expect_same(game.play, before);
  EXPECT_EQ(game.Label1[cell_index(1, 1)].text, "O");  // drawn again
}

TEST_F(SnapshotTest, PutsBackAResolutionInTheMiddleOfItsAnimation) {
  water_ahead();
  drop("H", 2);
  game.Timer2.tick();  // the pass books the water and starts the animation
  ASSERT_TRUE(game.Timer3.running());
  const Play mid = game.play;
  settle();
  put_back(mid);
  expect_same(game.play, mid);
  settle();  // and the resolution runs on to its end from there
  EXPECT_EQ(game.play.board.記号取得(1, 1), "");
  EXPECT_TRUE(game.落下タイマー.running());
}

}  // namespace
}  // namespace pirukan::testing
