#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

using ColourScheme = testing::GameTest;

TEST_F(ColourScheme, ChecksOneItemAndRecoloursEveryLabel) {
  game.board.set(cell_index(1, 1), "C");
  game.board.set(falling_atom, "C");
  game.board.set(next_atom, "H");
  game.board.set(second_next_atom, "O");
  game.menu_bar.click("原子の色", 5);
  EXPECT_EQ(game.board.Label1[cell_index(1, 1)].colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(game.board.Label1[falling_atom].colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(game.board.Label1[next_atom].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(game.board.Label1[second_next_atom].colour, (Rgb{17, 17, 17}));
  game.menu_bar.click("原子の色", 0);
  EXPECT_EQ(game.board.Label1[cell_index(1, 1)].colour, black);
  for (int k = 0; k < colour_scheme_count; ++k)
    EXPECT_EQ(game.menu_bar.at("原子の色", k).checked, k == 0) << k;
}

TEST_F(ColourScheme, SchemeOutOfRangeKeepsColoursAndChecksNothing) {
  game.menu_bar.click("原子の色", 3);
  game.色種変更(9);
  for (int k = 0; k < colour_scheme_count; ++k) EXPECT_FALSE(game.menu_bar.at("原子の色", k).checked);
  game.board.set(0, "H");
  EXPECT_EQ(game.board.Label1[0].colour, (Rgb{255, 0, 0}));  // still scheme 3
}

TEST_F(ColourScheme, PlaceConversion) {
  game.fall_step = 0;
  game.場所変換(3, 8);
  EXPECT_EQ(game.fall_left, 2160);
  EXPECT_EQ(game.fall_top, 960);
  game.fall_step = 3;
  game.場所変換(3, 8);
  EXPECT_EQ(game.fall_top, 1500);
  game.fall_step = 0;
  game.場所変換(3, 7);
  EXPECT_EQ(game.fall_top, 1680);
}

}  // namespace
}  // namespace pirukan
