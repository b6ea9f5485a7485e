#pragma once
// Setting up a game's position from text, for both fixtures: the engine's
// and the main window's.
#include <string>
#include <vector>

#include "game/play/play.h"

namespace pirukan::testing {

// Rows top (y = 8) to bottom (y = 1); cells separated by spaces, "." empty.
// Sets next_free_row from the packed heights.
void put_board(Play& play, const std::vector<std::string>& rows_top_down);
// Lands the falling atom (given symbol) in column x at once, as Enter does.
void drop(Play& play, const std::string& symbol, int x);
// Marks the stages cleared (or not) in the play's course.
void mark_cleared(Play& play, const std::vector<int>& stages, bool cleared = true);
// The pool's pieces as texts.
AtomPool pool_texts(const PlayState& s);

}  // namespace pirukan::testing
