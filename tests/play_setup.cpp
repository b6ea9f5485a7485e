/*
 * Puts the engine into chosen positions through Play::set_up, for tests of both the engine and the
 * main window. put_board wipes every cell, fills cells from space-separated text rows listed top
 * first, and then recomputes each column's next free row. drop gives the falling atom a symbol,
 * steps it sideways with the same right and left moves a player makes, then hard-drops it.
 * mark_cleared edits a copy of the course and writes it back whole, and pool_texts turns the
 * pool's codes into symbols.
 */
#include "play_setup.h"

#include <sstream>

namespace pirukan::testing {

void put_board(Play& play, const std::vector<std::string>& rows_top_down) {
  play.set_up([&](PlayState& s) {
    // Every cell is emptied first, so rows not given and cells past the end of a short row stay
    // empty.
    for (int i = 0; i < cell_count; ++i) s.board.set(i, no_piece);
    // The first string fills y = rows, the next y = rows - 1, and so on down.
    int y = rows;
    for (const std::string& row : rows_top_down) {
      std::istringstream in(row);
      std::string sym;
      // Stops at the last column or when the row runs out of tokens; extra tokens are ignored, and
      // "." becomes the empty symbol.
      for (int x = 1; x <= columns && in >> sym; ++x)
        s.board.set(cell_index(x, y), sym == "." ? "" : sym);
      --y;
    }
    // The next free row is one above the highest filled cell, holes below it ignored: a column
    // with pieces at y = 1 and y = 3 gets 4, and an empty column gets 1.
    for (int x = 1; x <= columns; ++x) {
      int top = 0;
      for (int yy = 1; yy <= rows; ++yy)
        if (!s.board.記号取得(x, yy).empty()) top = yy;
      s.next_free_row[x] = std::int16_t(top + 1);
    }
  });
}

void drop(Play& play, const std::string& symbol, int x) {
  play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, symbol); });
  while (play.state().fall_x < x) play.右();
  while (play.state().fall_x > x) play.左();
  play.hard_drop();
}

void mark_cleared(Play& play, const std::vector<int>& stages, bool cleared) {
  CourseRecord course = play.cleared_stages();
  for (int n : stages) course.at(std::size_t(n)) = cleared;
  // The whole edited record is written back, so stages not named keep their earlier state.
  play.put_cleared_stages(course);
}

AtomPool pool_texts(const PlayState& s) {
  AtomPool texts;
  for (int i = 0; i < pool_size; ++i) texts[i] = s.board.symbol(s.atom_pool[i]);
  return texts;
}

}  // namespace pirukan::testing
