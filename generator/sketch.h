#pragma once
// A candidate stage while it is built: the board as five stacks of piece
// codes from the bottom up, the falling list and the goal, and where it came
// from. It becomes a stage record to be played and written.
#include <array>
#include <string>
#include <vector>

#include "board/board.h"
#include "datafiles/stage_file.h"
#include "goal.h"

namespace pirukan::generator {

struct Sketch {
  std::array<std::vector<PieceCode>, columns> stacks;
  std::vector<PieceCode> falling;
  Goal goal;
  std::string source;  // "backward", "random play", "seed", each "+mutation"
};

Board board_of(const Sketch& s);
StageRecord record_of(const Sketch& s);
// The stacks of a board whose columns are as tall as next_free_row says.
std::array<std::vector<PieceCode>, columns> stacks_of(const Board& b, const std::array<std::int16_t, 6>& next_free_row);
// A stage file read back into a sketch; its goal as the file has it.
Sketch sketch_of(const StageRecord& r);

// The symbol of a piece code of the game.
std::string_view symbol_of(PieceCode c);

}  // namespace pirukan::generator
