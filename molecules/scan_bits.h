#pragma once
// Sets of cells as bits in the order the scans try them, and their neighbours by shifts, so that a search can rule out
// at once every cell where its figure cannot stand.
#include <cstdint>

#include "board/board.h"

namespace pirukan::scan {

using Bits = std::uint64_t;

// The cells in the order the scans try them, from the top row down and
// each row from the left.
constexpr int scan_bit(int x, int y) { return (rows - y) * columns + (x - 1); }
constexpr Bits bit(int x, int y) { return Bits(1) << scan_bit(x, y); }
constexpr Bits row(int y) { return ((Bits(1) << columns) - 1) << scan_bit(1, y); }

inline constexpr Bits whole_board = (Bits(1) << cell_count) - 1;
// The cells not in the leftmost, and not in the rightmost, column.
inline constexpr Bits not_leftmost = [] {
  Bits m = 0;
  for (int bit = 0; bit < cell_count; ++bit)
    if (bit % columns != 0) m |= Bits(1) << bit;
  return m;
}();
inline constexpr Bits not_rightmost = [] {
  Bits m = 0;
  for (int bit = 0; bit < cell_count; ++bit)
    if (bit % columns != columns - 1) m |= Bits(1) << bit;
  return m;
}();

// The cells whose neighbour on that side is in m.
constexpr Bits right_in(Bits m) { return (m >> 1) & not_rightmost; }
constexpr Bits left_in(Bits m) { return (m << 1) & not_leftmost & whole_board; }
constexpr Bits above_in(Bits m) { return (m << columns) & whole_board; }
constexpr Bits below_in(Bits m) { return m >> columns; }

// The cells with at least two of their four neighbours in m.
constexpr Bits two_sides_in(Bits m) {
  const Bits r = right_in(m), l = left_in(m), a = above_in(m), b = below_in(m);
  return (r & l) | (r & a) | (r & b) | (l & a) | (l & b) | (a & b);
}

// The cells with at least three of their four neighbours in m.
constexpr Bits three_sides_in(Bits m) {
  const Bits r = right_in(m), l = left_in(m), a = above_in(m), b = below_in(m);
  return (r & l & a) | (r & l & b) | (r & a & b) | (l & a & b);
}

}  // namespace pirukan::scan
