/*
 * Tests how the board settles after a landing: columns packed down over holes, the bonus for
 * emptying the board, and molecules found in successive passes. SetUp starts play, then each test
 * lays out cells with put_board, adjusts PlayState through set_up and calls 詰める, resolution_pass
 * or the fixture's drop, settle and frames_until_done. Results are read back from the board,
 * next_free_row, score, chain counts and the recorded message display.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace pirukan {
namespace {

class Resolution : public testing::PlayTest {
 protected:
  void SetUp() override { play.start(); }
};

TEST_F(Resolution, PackingClosesHolesColumnByColumn) {
  // Strings run from the top row down and '.' is an empty cell, so from row 1 up column 1 holds .
  // ◆ ◇ and column 2 holds ◆ ◇ . C.
  put_board({"", "", "", "", ". C", "◇ .", "◆ ◇", ". ◆"});
  play.set_up([&](PlayState& ps) { ps.next_free_row[1] = 4; });  // (1,1) is a hole under two atoms
  play.set_up([&](PlayState& ps) { ps.next_free_row[2] = 5; });  // (2,3) is a hole
  play.set_up([&](PlayState& ps) { ps.chain_count = 2; });
  play.詰める();
  EXPECT_EQ(play.state().board.記号取得(1, 1), "◆");
  EXPECT_EQ(play.state().board.記号取得(1, 2), "◇");
  EXPECT_EQ(play.state().board.記号取得(1, 3), "");
  EXPECT_EQ(play.state().board.記号取得(2, 3), "C");
  EXPECT_EQ(play.state().board.記号取得(2, 4), "");
  // Each column closed one hole, so its next free row drops by one: 4 to 3 and 5 to 4.
  EXPECT_EQ(play.state().next_free_row[1], 3);
  EXPECT_EQ(play.state().next_free_row[2], 4);
  EXPECT_EQ(play.state().board_clears, 0);
  EXPECT_EQ(record.text(Display::message), "");
}

TEST_F(Resolution, EmptyingTheBoardPaysByTheMoleculesSinceTheLanding) {
  // The bonuses fit 1000·(chain−1)²: chain 3 gives 1000·2·2 = 4000.
  const std::pair<int, int> cases[] = {{2, 1000}, {3, 4000}, {4, 9000}};
  for (auto [chain, bonus] : cases) {
    put_board({});
    play.set_up([&](PlayState& ps) { ps.next_free_row[4] = 3; });  // two vanished cells still counted
    // Reset on every round so the score is the bonus alone and the clear count starts from zero.
    play.set_up([&](PlayState& ps) { ps.score = 0; });
    play.set_up([&](PlayState& ps) { ps.board_clears = 0; });
    const auto links = std::int16_t(chain);  // a lambda cannot take a structured binding
    play.set_up([&](PlayState& ps) { ps.chain_count = links; });
    play.詰める();
    EXPECT_EQ(play.state().score, bonus) << chain;
    EXPECT_EQ(record.text(Display::message), "全消し！！");
    EXPECT_EQ(play.state().board_clears, 1);
  }
}

TEST_F(Resolution, PairThatEmptiesTheBoardEndsInABoardClear) {
  put_board({"", "", "", "", "", "", "", "H"});
  drop("H", 2);
  const int before = play.state().score;
  settle();
  EXPECT_EQ(play.state().molecule_counts[1], 1);  // 水素
  EXPECT_EQ(play.state().board_clears, 1);
  // Settling leaves chain_count one past the last pass that formed a molecule, as in the two-pass
  // test below.
  EXPECT_EQ(play.state().chain_count, 2);
  // Two H at chain 1 around suppression 1001 − (−10) − 10 − 10, then the clear.
  EXPECT_GT(play.state().score - before, 1000);
  EXPECT_EQ(record.text(Display::message), "全消し！！");
  for (int x = 1; x <= columns; ++x) EXPECT_EQ(play.state().next_free_row[x], 1);
  EXPECT_TRUE(play.state().falling_active);
}

TEST_F(Resolution, TwoMoleculesInARowScoreWithChainOneThenTwo) {
  // Water goes first; the N row below then holds 窒素 for the second pass.
  put_board({"", "", "", "", "", "", "H O H", "N N N"});
  drop("◇", 4);
  play.resolution_pass();
  EXPECT_EQ(play.state().chain_count, 1);
  EXPECT_EQ(play.state().molecule_counts[kind::水], 1);
  frames_until_done();
  // The second pass is run only once the pass clock is set.
  ASSERT_TRUE(play.clocks().pass);
  play.resolution_pass();
  EXPECT_EQ(play.state().chain_count, 2);
  EXPECT_EQ(play.state().molecule_counts[2], 1);
  EXPECT_EQ(play.state().max_chain, 2);
  settle();
  EXPECT_EQ(play.state().chain_count, 3);
  EXPECT_EQ(play.state().board.記号取得(1, 1), "");  // 窒素 took the left pair
  EXPECT_EQ(play.state().board.記号取得(3, 1), "N");

  EXPECT_TRUE(play.state().falling_active);
}

}  // namespace
}  // namespace pirukan
