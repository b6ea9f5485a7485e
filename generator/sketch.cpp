/*
 * Converts sketches to and from boards and stage records. A sketch holds one stack of piece codes
 * per column, bottom first, and its codes map to symbols through the pieces table. Reading a
 * record back checks that it holds only pieces of the game, without gaps.
 */
#include "sketch.h"

#include <stdexcept>

namespace pirukan::generator {

// Code c is entry c-1; at() throws std::out_of_range for code 0 or a code past the table.
std::string_view symbol_of(PieceCode c) { return pieces.at(c - 1).symbol; }

Board board_of(const Sketch& s) {
  Board b;
  for (int x = 1; x <= columns; ++x)
    for (std::size_t y = 0; y < s.stacks[x - 1].size(); ++y) b.set(cell_index(x, int(y) + 1), s.stacks[x - 1][y]);
  return b;
}

StageRecord record_of(const Sketch& s) {
  StageRecord r;
  r.stage_comment = "最短?手、ヒント：";
  for (PieceCode c : s.falling) r.falling_list.emplace_back(symbol_of(c));
  r.stage_drop_text = drop_text_for(r.falling_list);
  for (int x = 1; x <= columns; ++x) {
    const auto& stack = s.stacks[x - 1];
    // The record's heights count from 0 by column and give the row above the top: a stack of 3
    // gives 4.
    r.next_free_row[x - 1] = int(stack.size()) + 1;
    for (std::size_t y = 0; y < stack.size(); ++y) r.board[cell_index(x, int(y) + 1)] = symbol_of(stack[y]);
  }
  r.goal_type = s.goal.type;
  r.goal_target = s.goal.target;
  return r;
}

// Here next_free_row is indexed by column number 1..columns and slot 0 is never read, so column x
// takes rows 1 up to next_free_row[x]-1.
std::array<std::vector<PieceCode>, columns> stacks_of(const Board& b, const std::array<std::int16_t, 6>& next_free_row) {
  std::array<std::vector<PieceCode>, columns> stacks;
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y < next_free_row[x]; ++y) stacks[x - 1].push_back(b.code(cell_index(x, y)));
  return stacks;
}

Sketch sketch_of(const StageRecord& r) {
  Sketch s;
  Board b;
  std::array<std::int16_t, 6> heights{};
  // Shifts the record's 0-based heights into the 1-based array that stacks_of reads.
  for (int x = 1; x <= columns; ++x) heights[x] = std::int16_t(r.next_free_row[x - 1]);
  for (int i = 0; i < cell_count; ++i)
    if (!r.board[i].empty()) b.set(i, r.board[i]);
  s.stacks = stacks_of(b, heights);
  // Cells above a column's height are dropped by stacks_of; an empty cell below it reads as
  // no_piece and throws.
  for (const auto& stack : s.stacks)
    for (PieceCode c : stack)
      if (c == no_piece || c >= first_other_piece) throw std::runtime_error("a seed's board must be pieces of the game without gaps");
  for (const std::string& p : r.falling_list) {
    const PieceCode c = b.code_of(p);
    if (c == no_piece || c >= first_other_piece) throw std::runtime_error("a seed's falling list must be pieces of the game");
    s.falling.push_back(c);
  }
  // The goal keeps the record's type and target.
  s.goal = Goal{r.goal_type, r.goal_target, "seed"};
  s.source = "seed";
  return s;
}

}  // namespace pirukan::generator
