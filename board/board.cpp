#include "board/board.h"

#include <stdexcept>

namespace pirukan {

PieceCode Board::code_of(std::string_view symbol) {
  if (symbol.empty()) return no_piece;
  for (std::size_t row = 0; row < pieces.size(); ++row)
    if (pieces[row].symbol == symbol) return piece_code(int(row));
  for (std::size_t i = 0; i < others_.size(); ++i)
    if (others_[i] == symbol) return PieceCode(first_other_piece + i);
  // A game holds at most the atom table's 168 entries or a stage's 64
  // pieces, and the board forgets them at each start.
  if (first_other_piece + others_.size() > 255) throw std::length_error("too many different pieces");
  others_.emplace_back(symbol);
  return PieceCode(first_other_piece + others_.size() - 1);
}

std::string_view Board::symbol(PieceCode c) const {
  if (c == no_piece) return {};
  if (c < first_other_piece) return pieces[c - 1].symbol;
  return others_[c - first_other_piece];
}

void Board::clear() {
  codes_.fill(no_piece);
  others_.clear();
}

std::string_view Board::記号取得(int x, int y) const {
  if (!on_board(x, y)) return {};
  return text(cell_index(x, y));
}

int Board::数字取得(int x, int y) const { return on_board(x, y) ? number(cell_index(x, y)) : 0; }

int Board::番号取得(int x, int y) const { return prime_of(数字取得(x, y)); }

}  // namespace pirukan
