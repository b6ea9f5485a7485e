/*
 * Fills the window's board from text rows, drops an atom as a window step, and lists the symbols
 * in the atom pool.
 */
#include "game_fixture.h"

#include <sstream>

namespace pirukan::testing {

// Clears the first 40 board slots, then reads the rows from the top row down, one token per
// column, where "." leaves a cell empty. Each column's free row is set one above its highest
// filled cell, even if there is a gap below it.
void GameTest::put_board(const std::vector<std::string>& rows_top_down) {
  for (int i = 0; i < 40; ++i) game.play.board.set(i, "");
  int y = rows;
  for (const std::string& row : rows_top_down) {
    std::istringstream in(row);
    std::string sym;
    for (int x = 1; x <= columns && in >> sym; ++x)
      game.play.board.set(cell_index(x, y), sym == "." ? "" : sym);
    --y;
  }
  for (int x = 1; x <= columns; ++x) {
    int top = 0;
    for (int yy = 1; yy <= rows; ++yy)
      if (!game.play.board.記号取得(x, yy).empty()) top = yy;
    game.play.next_free_row[x] = std::int16_t(top + 1);
  }
}

// Moves one column at a time, then hard-drops, all as one step of the window.
void GameTest::drop(const std::string& symbol, int x) {
  game.step([&] {
    game.play.board.set(falling_atom, symbol);
    while (game.play.fall_x < x) game.play.右();
    while (game.play.fall_x > x) game.play.左();
    game.play.hard_drop();
  });
}

AtomPool GameTest::pool() const {
  AtomPool texts;
  for (int i = 0; i < pool_size; ++i) texts[i] = game.play.board.symbol(game.play.atom_pool[i]);
  return texts;
}

void GameTest::settle() { ASSERT_TRUE(game.settle()); }

}  // namespace pirukan::testing
