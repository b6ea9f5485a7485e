#include "molecules/atom_grid.h"

#include "molecules/scan_bits.h"

namespace pirukan {

AtomGrid::AtomGrid(const Board& b) {
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) put(x, y, b.number(cell_index(x, y)));
}

AtomGrid::AtomGrid(const PieceCode* cells) {
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) put(x, y, number_of(cells[cell_index(x, y)]));
}

void AtomGrid::put(int x, int y, int number) {
  numbers_[x + pad][y + pad] = std::uint8_t(number);
  if (number == 0) return;
  const scan::Bits bit = scan::Bits(1) << scan::scan_bit(x, y);
  bits_[0] |= bit;
  bits_[number] |= bit;
}

}  // namespace pirukan
