/*
 * Checks the board's cell reads, which symbols count as atoms, cell geometry, and how the window
 * recolours and places atom labels. Off-board cells read as empty, and diamonds and graphite read
 * as no atom. cell_index and cell_place turn a column and row into a storage index and a drawing
 * rectangle. The fixture tests drive the game through its menu bar and then read each label's
 * colour or the falling atom's position.
 */
#include <gtest/gtest.h>

#include "board/atoms.h"
#include "board/board.h"
#include "game_fixture.h"

namespace pirukan {
namespace {

TEST(Board, ReadsOffTheBoardAsEmpty) {
  Board b;
  // Filling all 40 cells shows that the off-board reads below come back empty because of a bounds
  // check, not because the cell is blank.
  for (int i = 0; i < 40; ++i) b.set(i, "H");
  for (auto [x, y] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 9}}) {
    EXPECT_EQ(b.記号取得(x, y), "") << x << "," << y;
    EXPECT_EQ(b.数字取得(x, y), 0);
    EXPECT_EQ(b.番号取得(x, y), 0);
  }
  // Index 39 is (5,8) and index 0 is (1,1), so these two sets show the end cells map to the right
  // columns and rows.
  b.set(39, "Cl");
  b.set(0, "O");
  EXPECT_EQ(b.記号取得(5, 8), "Cl");
  EXPECT_EQ(b.記号取得(1, 1), "O");
}

TEST(Board, DiamondAndGraphiteCountAsNoAtom) {
  Board b;
  b.set(cell_index(1, 1), "◇");
  b.set(cell_index(2, 1), "◆");
  b.set(cell_index(3, 1), "H");
  EXPECT_EQ(b.数字取得(1, 1), 0);
  EXPECT_EQ(b.番号取得(2, 1), 0);
  EXPECT_EQ(b.番号取得(3, 1) * b.番号取得(2, 1), 0);
}

TEST(Board, OnlyExactSymbolsAreAtoms) {
  const std::vector<std::pair<const char*, int>> cases{
      {"H", 1}, {"C", 2}, {"O", 3}, {"N", 4}, {"S", 5}, {"Cl", 6}, {"F", 7},
      {"c", 0}, {"CL", 0}, {"◇", 0}, {"", 0}, {"He", 0}};
  for (auto [symbol, number] : cases) EXPECT_EQ(原子数字変換(symbol), number) << symbol;
  EXPECT_EQ(prime_code("Cl") * prime_code("F"), 221);
}

TEST(Board, CellGeometry) {
  // Columns step 720 to the right and rows step 720 upward: column 5 gives 720 + 4×720 = 3600, and
  // row 8 gives 6000 − 7×720 = 960.
  EXPECT_EQ(Board::cell_place(1, 1), (Rect{720, 6000, 615, 735}));
  EXPECT_EQ(Board::cell_place(5, 8), (Rect{3600, 960, 615, 735}));
  // Storage is column by column with 8 rows each: (2,1) gives (1−1) + (2−1)×8 = 8, and (5,8) gives
  // 7 + 4×8 = 39.
  EXPECT_EQ(cell_index(2, 1), 8);
  EXPECT_EQ(cell_index(5, 8), 39);
}

using ColourScheme = testing::GameTest;

// A click recolours every label at once, including the falling atom and both waiting atoms.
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
    EXPECT_EQ(game.menu("原子の色", k).checked, k == 0) << k;
}

// Passing 9 directly, past colour_scheme_count, clears every check mark but leaves scheme 3's
// colours in use.
TEST_F(ColourScheme, SchemeOutOfRangeKeepsColoursAndChecksNothing) {
  game.menu_bar.click("原子の色", 3);
  game.色種変更(9);
  for (int k = 0; k < colour_scheme_count; ++k) EXPECT_FALSE(game.menu("原子の色", k).checked);
  game.board.set(0, "H");
  EXPECT_EQ(game.board.Label1[0].colour, (Rgb{255, 0, 0}));  // still scheme 3
}

// Column 3 gives left 2160, and row 8 gives top 960. Each fall step adds 180, so step 3 gives 960
// + 540 = 1500. Row 7 sits a full 720 lower, at 1680.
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
