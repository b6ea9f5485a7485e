// A copy of the play is a snapshot: a move tried through the rules and
// undone by putting the copy back leaves the game as it was, mid-resolution
// included, and the game runs on from there as it would have.
#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan::testing {
namespace {

// An O under an H in column 1: an H dropped into column 2 makes water.
const std::vector<std::string> water_ahead{".", ".", ".", ".", ".", ".", "H", "O"};

class SnapshotTest : public PlayTest {
 protected:
  void SetUp() override {
    play.start();
    put_board(water_ahead);
  }
};

void expect_same(const Play& now_play, const Play& s_play) {
  const PlayState& now = now_play.state();
  const PlayState& s = s_play.state();
  EXPECT_EQ(now.board, s.board);
  EXPECT_EQ(now.next_free_row, s.next_free_row);
  EXPECT_EQ(now.energy, s.energy);
  EXPECT_EQ(now.score, s.score);
  EXPECT_EQ(now.fall_suppression, s.fall_suppression);
  EXPECT_EQ(now.chain_count, s.chain_count);
  EXPECT_EQ(now.molecule_counts, s.molecule_counts);
  EXPECT_EQ(now.atom_pool, s.atom_pool);
  EXPECT_EQ(now_play.clocks().fall, s_play.clocks().fall);
  EXPECT_EQ(now_play.clocks().pass, s_play.clocks().pass);
  EXPECT_EQ(now_play.clocks().frame, s_play.clocks().frame);
  EXPECT_EQ(Play(now_play).乱数(1000), Play(s_play).乱数(1000));
}

// A copy is the same game, hashes alike and tells nobody what it does: the
// listener stays with the play it was given to.
TEST_F(SnapshotTest, ACopyEqualsItsPlayHashesAlikeAndHasNoListener) {
  struct Counting : PlayListener {
    int reports = 0;
    void report(const Report&) override { ++reports; }
  } counting;
  play.listen(&counting);
  Play copy = play;
  EXPECT_TRUE(copy == play);
  EXPECT_EQ(copy.hash(), play.hash());
  copy.drop_into(2);
  copy.settle();
  EXPECT_EQ(counting.reports, 0);
  EXPECT_FALSE(copy == play);
  EXPECT_NE(copy.hash(), play.hash());
  // Given the copy's state, the play keeps its own listener.
  play = copy;
  EXPECT_TRUE(play == copy);
  play.drop_into(1);
  EXPECT_GT(counting.reports, 0);
}

TEST_F(SnapshotTest, UndoesAMoveThatMadeAMolecule) {
  const Play before = play;
  drop("H", 2);  // water, then the next piece
  settle();
  ASSERT_EQ(play.state().molecule_counts[kind::水], 1);
  play = before;
  expect_same(play, before);
}

TEST_F(SnapshotTest, PutsBackAResolutionInTheMiddleOfItsAnimation) {
  drop("H", 2);
  play.resolution_pass();  // the pass books the water and starts the animation
  ASSERT_TRUE(play.clocks().frame);
  const Play mid = play;
  settle();
  play = mid;
  expect_same(play, mid);
  settle();  // and the resolution runs on to its end from there
  EXPECT_EQ(play.state().board.記号取得(1, 1), "");
  EXPECT_TRUE(play.clocks().fall);
}

// A copy put back through a step, as a tool does, is drawn again.
using SnapshotWindow = GameTest;

TEST_F(SnapshotWindow, ACopyPutBackIsDrawnAgain) {
  game.start();
  put_board(water_ahead);
  const Play before = game.play;
  drop("H", 2);
  settle();
  ASSERT_EQ(game.play.state().molecule_counts[kind::水], 1);
  game.step([&] { game.play = before; });
  EXPECT_EQ(game.Label1[cell_index(1, 1)].text, "O");
}

}  // namespace
}  // namespace pirukan::testing
