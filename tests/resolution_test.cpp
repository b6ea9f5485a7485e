#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

class Resolution : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
  }
};

TEST_F(Resolution, PackingClosesHolesColumnByColumn) {
  put_board({"", "", "", "", ". C", "◇ .", "◆ ◇", ". ◆"});
  game.play.next_free_row[1] = 4;  // (1,1) is a hole under two atoms
  game.play.next_free_row[2] = 5;  // (2,3) is a hole
  game.play.chain_count = 2;
  game.play.詰める();
  EXPECT_EQ(game.play.board.記号取得(1, 1), "◆");
  EXPECT_EQ(game.play.board.記号取得(1, 2), "◇");
  EXPECT_EQ(game.play.board.記号取得(1, 3), "");
  EXPECT_EQ(game.play.board.記号取得(2, 3), "C");
  EXPECT_EQ(game.play.board.記号取得(2, 4), "");
  EXPECT_EQ(game.play.next_free_row[1], 3);
  EXPECT_EQ(game.play.next_free_row[2], 4);
  EXPECT_EQ(game.play.board_clears, 0);
  EXPECT_EQ(game.発生物質表示.text, "");
}

TEST_F(Resolution, EmptyingTheBoardPaysByTheMoleculesSinceTheLanding) {
  const std::pair<int, int> cases[] = {{2, 1000}, {3, 4000}, {4, 9000}};
  for (auto [chain, bonus] : cases) {
    put_board({});
    game.play.next_free_row[4] = 3;  // two vanished cells still counted
    game.play.score = 0;
    game.play.board_clears = 0;
    game.play.chain_count = std::int16_t(chain);
    game.play.詰める();
    EXPECT_EQ(game.play.score, bonus) << chain;
    EXPECT_EQ(game.発生物質表示.text, "全消し！！");
    EXPECT_EQ(game.play.board_clears, 1);
  }
}

TEST_F(Resolution, PairThatEmptiesTheBoardEndsInABoardClear) {
  put_board({"", "", "", "", "", "", "", "H"});
  drop("H", 2);
  const int before = game.play.score;
  settle();
  EXPECT_EQ(game.play.molecule_counts[1], 1);  // 水素
  EXPECT_EQ(game.play.board_clears, 1);
  EXPECT_EQ(game.play.chain_count, 2);
  // Two H at chain 1 around suppression 1001 − (−10) − 10 − 10, then the clear.
  EXPECT_GT(game.play.score - before, 1000);
  EXPECT_EQ(game.発生物質表示.text, "全消し！！");
  for (int x = 1; x <= columns; ++x) EXPECT_EQ(game.play.next_free_row[x], 1);
  EXPECT_TRUE(game.play.falling_active);
}

TEST_F(Resolution, TwoMoleculesInARowScoreWithChainOneThenTwo) {
  // Water goes first; the N row below then holds 窒素 for the second pass.
  put_board({"", "", "", "", "", "", "H O H", "N N N"});
  drop("◇", 4);
  game.Timer2.tick();
  EXPECT_EQ(game.play.chain_count, 1);
  EXPECT_EQ(game.play.molecule_counts[kind::水], 1);
  while (game.Timer3.running()) game.Timer3.tick();
  game.Timer2.tick();
  EXPECT_EQ(game.play.chain_count, 2);
  EXPECT_EQ(game.play.molecule_counts[2], 1);
  EXPECT_EQ(game.play.max_chain, 2);
  settle();
  EXPECT_EQ(game.play.chain_count, 3);
  EXPECT_EQ(game.play.board.記号取得(1, 1), "");  // 窒素 took the left pair
  EXPECT_EQ(game.play.board.記号取得(3, 1), "N");

  EXPECT_TRUE(game.play.falling_active);
}

}  // namespace
}  // namespace pirukan
