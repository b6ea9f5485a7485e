#pragma once
// What a search reads when it tries one cell: the cells it can see from
// there. A cell whose sight holds no changed cell reads as it did when the
// searches last found nothing, so trying it again would find nothing.
#include <array>
#include <bit>
#include <cstdint>

#include "molecules/scan_bits.h"
#include "molecules/search.h"

namespace pirukan::sight {

// The cells of the rectangle x0..x1, y0..y1 that lie on the board.
constexpr CellMask block(int x0, int y0, int x1, int y1) {
  CellMask m = 0;
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) m |= cell_bit(x, y);
  return m;
}

// The cells at most `steps` steps (up, down, left, right) from (x, y).
constexpr CellMask within(int x, int y, int steps) {
  CellMask m = 0;
  for (int dx = -steps; dx <= steps; ++dx)
    for (int dy = -steps; dy <= steps; ++dy)
      if ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy) <= steps) m |= cell_bit(x + dx, y + dy);
  return m;
}

using scan::scan_bit;
constexpr Cell scanned_cell(int bit) { return {bit % columns + 1, rows - bit / columns}; }

// For each cell, the cells that see it (as scan bits), from the sight of
// every cell `of(x, y)` gives (0 for a cell that is never tried); and every
// cell that is tried, for a board where any cell may have changed.
struct Seen {
  std::array<std::uint64_t, cell_count> by_cell{};
  std::uint64_t tried = 0;
};

template <class Of>
constexpr Seen seen_by(Of of) {
  Seen t;
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) {
      const CellMask sight = of(x, y);
      if (sight) t.tried |= std::uint64_t(1) << scan_bit(x, y);
      for (int c = 0; c < cell_count; ++c)
        if (sight >> c & 1) t.by_cell[c] |= std::uint64_t(1) << scan_bit(x, y);
    }
  return t;
}

// The cells to try, as scan bits: those that see a changed cell.
inline std::uint64_t to_try(const Seen& seen, CellMask changed) {
  if (changed == every_cell) return seen.tried;
  std::uint64_t m = 0;
  for (; changed; changed &= changed - 1) m |= seen.by_cell[std::size_t(std::countr_zero(changed))];
  return m;
}

}  // namespace pirukan::sight
