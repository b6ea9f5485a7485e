#pragma once
// The beaker as data: the 40 cells and the three pieces (the falling atom and
// the two that wait) as piece codes, and the helpers that read them. How a
// cell is drawn belongs to the windows that show it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/atoms.h"

namespace pirukan {

inline constexpr int columns = 5;
inline constexpr int rows = 8;
inline constexpr int cell_count = columns * rows;
// Where each atom is released: the top cell of the middle column. A game
// ends when that column fills up.
inline constexpr int release_column = 3;
inline constexpr int release_row = rows;
inline constexpr int label_count = 43;  // the cells and the three pieces
inline constexpr int second_next_atom = 40;
inline constexpr int next_atom = 41;
inline constexpr int falling_atom = 42;

// Cell (x, y): x = 1..5 from the left, y = 1..8 from the bottom.
constexpr int cell_index(int x, int y) { return 8 * x + y - 9; }
constexpr int cell_x(int index) { return index / 8 + 1; }
constexpr int cell_y(int index) { return index % 8 + 1; }
constexpr bool on_board(int x, int y) {
  return x >= 1 && x <= columns && y >= 1 && y <= rows;
}

// 0 is the empty cell, 1..9 the rows of `pieces` (so an atom's code is its
// atom number), and above them the other texts a data file put there, which
// the board keeps by name so that they are shown as written.
using PieceCode = std::uint8_t;
inline constexpr PieceCode no_piece = 0;
inline constexpr PieceCode first_other_piece = PieceCode(pieces.size() + 1);
constexpr PieceCode piece_code(int row) { return PieceCode(row + 1); }
inline constexpr PieceCode diamond_code = piece_code(7);
inline constexpr PieceCode graphite_code = piece_code(8);
constexpr int number_of(PieceCode c) { return c <= atom_count ? c : 0; }

class Board {
 public:
  PieceCode code(int index) const { return codes_[index]; }
  void set(int index, PieceCode c) { codes_[index] = c; }
  // The code of a text, learning a text no row of `pieces` has.
  PieceCode code_of(std::string_view symbol);
  void set(int index, std::string_view symbol) { codes_[index] = code_of(symbol); }
  std::string_view symbol(PieceCode c) const;
  std::string_view text(int index) const { return symbol(codes_[index]); }
  int number(int index) const { return number_of(codes_[index]); }
  // Empties every cell and piece and forgets the other texts learnt.
  void clear();

  // Off the board these read as "" and 0.
  std::string_view 記号取得(int x, int y) const;
  int 数字取得(int x, int y) const;
  int 番号取得(int x, int y) const;

  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::array<PieceCode, label_count> codes_{};
  std::vector<std::string> others_;  // by code − first_other_piece
};

}  // namespace pirukan
