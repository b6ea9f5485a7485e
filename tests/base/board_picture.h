#pragma once
// A board drawn as text, for the tests and the benchmarks: eight rows, the
// top row (y = 8) first; five cells a row separated by spaces, "." for an
// empty cell.
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "board/board.h"

namespace pirukan::testing {

using Picture = std::array<std::string_view, rows>;

// Throws std::invalid_argument for a row that does not hold five cells.
inline Board board_of(const Picture& picture) {
  Board b;
  for (int row = 0; row < rows; ++row) {
    std::istringstream cells{std::string(picture[row])};
    int x = 0;
    for (std::string symbol; cells >> symbol;)
      if (++x <= columns && symbol != ".") b.set(cell_index(x, rows - row), symbol);
    if (x != columns)
      throw std::invalid_argument("picture row for y = " + std::to_string(rows - row) +
                                  " holds " + std::to_string(x) + " cells");
  }
  return b;
}

}  // namespace pirukan::testing
