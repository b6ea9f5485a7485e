#pragma once
// The beaker: 40 cell labels and the three pieces, whose texts are the board
// state, with the colours they are drawn in and the helpers that read them.
#include <array>
#include <string>
#include <string_view>

#include "board/colours.h"
#include "platform/controls/label.h"

namespace pirukan {

inline constexpr int columns = 5;
inline constexpr int rows = 8;
inline constexpr int label_count = 43;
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

class Board {
 public:
  Board();

  std::array<Label, label_count> Label1;
  AtomColours atom_colours = colour_schemes[0].colours;

  // Off the board these read as "" and 0.
  const std::string& 記号取得(int x, int y) const;
  int 数字取得(int x, int y) const;
  int 番号取得(int x, int y) const;

  const std::string& text(int index) const { return Label1[index].text; }
  // Sets a label's text and recolours it (the rule after every text change).
  void set(int index, std::string_view symbol);
  void recolour_cell(int index);
  void recolour_all();

  // Twips geometry of a cell's label.
  static Rect cell_place(int x, int y);
};

}  // namespace pirukan
