/*
 * Checks Board's reading of cells. Coordinates off the board read as empty. Diamond, graphite and
 * unknown texts count as no atom. Only exact symbols map to atom numbers. Cell indices and
 * on-screen places follow x and y.
 */
#include <gtest/gtest.h>

#include "board/atoms.h"
#include "board/board.h"
#include "platform/controls/beaker_places.h"

namespace pirukan {
namespace {

TEST(Board, ReadsOffTheBoardAsEmpty) {
  Board b;
  // All 40 cells hold H, so the empty reads below come only from the coordinates lying off the
  // board: columns 0 and 6, rows 0 and 9.
  for (int i = 0; i < 40; ++i) b.set(i, "H");
  for (auto [x, y] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 9}}) {
    EXPECT_EQ(b.記号取得(x, y), "") << x << "," << y;
    EXPECT_EQ(b.数字取得(x, y), 0);
    EXPECT_EQ(b.番号取得(x, y), 0);
  }
  b.set(39, "Cl");
  b.set(0, "O");
  // Index 39 is (5, 8) and index 0 is (1, 1), since cells are numbered column by column, eight to
  // a column.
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
  // A product of zero shows that graphite's number is zero whatever the other cell holds.
  EXPECT_EQ(b.番号取得(3, 1) * b.番号取得(2, 1), 0);
}

TEST(Board, KeepsOtherTextsByNameUntilCleared) {
  // A data file may put any text in a cell: it is shown as written and
  // counts as no atom; the codes of pieces stay their atom numbers.
  Board b;
  b.set(0, "He");
  b.set(1, "X");
  b.set(2, "He");
  EXPECT_EQ(b.text(0), "He");
  EXPECT_EQ(b.text(1), "X");
  EXPECT_EQ(b.code(0), b.code(2));
  EXPECT_EQ(b.number(0), 0);
  b.set(3, "Cl");
  EXPECT_EQ(b.code(3), atom::Cl);
  EXPECT_EQ(b.number(3), atom::Cl);
  b.clear();
  EXPECT_EQ(b.text(0), "");
  // After clear the text X is learnt anew, so it gets the first code given to a text that is not a
  // piece.
  EXPECT_EQ(b.code_of("X"), first_other_piece);  // forgotten: learnt anew
}

TEST(Board, OnlyExactSymbolsAreAtoms) {
  const std::vector<std::pair<const char*, int>> cases{
      {"H", 1}, {"C", 2}, {"O", 3}, {"N", 4}, {"S", 5}, {"Cl", 6}, {"F", 7},
      {"c", 0}, {"CL", 0}, {"◇", 0}, {"", 0}, {"He", 0}};
  for (auto [symbol, number] : cases) EXPECT_EQ(原子数字変換(symbol), number) << symbol;
  EXPECT_EQ(prime_code("Cl") * prime_code("F"), 221);
}

TEST(Board, CellGeometry) {
  EXPECT_EQ(beaker_cell_place(1, 1), (Rect{720, 6000, 615, 735}));
  EXPECT_EQ(beaker_cell_place(5, 8), (Rect{3600, 960, 615, 735}));
  EXPECT_EQ(cell_index(2, 1), 8);
  EXPECT_EQ(cell_index(5, 8), 39);
}

}  // namespace
}  // namespace pirukan
