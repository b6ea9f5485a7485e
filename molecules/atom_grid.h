#pragma once
// The board's atom numbers and prime codes, read once per pass into a padded
// grid: the searches look at each cell and its neighbours many times, and
// the padding spares every look a bounds check. Off the board every cell
// reads 0, as on the board itself.
#include <array>
#include <cstdint>

#include "board/atoms.h"
#include "board/board.h"

namespace pirukan {

class AtomGrid {
 public:
  AtomGrid(const Board& b);  // implicit: a search can be handed the board

  int 数字取得(int x, int y) const { return at(numbers_, x, y); }
  int 番号取得(int x, int y) const { return at(primes_, x, y); }

 private:
  static constexpr int pad = 3;  // the farthest look beside a cell is two steps
  static constexpr int width = columns + 2 * pad, height = rows + 2 * pad;
  using Grid = std::array<std::array<std::uint8_t, height>, width>;
  static int at(const Grid& g, int x, int y) {
    const unsigned gx = unsigned(x + pad), gy = unsigned(y + pad);
    return gx < width && gy < height ? g[gx][gy] : 0;
  }
  Grid numbers_{};
  Grid primes_{};
};

}  // namespace pirukan
