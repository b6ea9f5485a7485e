/*
 * Fills the padded grid from a board or from raw cells, and keeps one scan-bit mask per atom
 * number in step with it.
 */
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

void AtomGrid::set(int x, int y, int number) {
  const scan::Bits bit = scan::Bits(1) << scan::scan_bit(x, y);
  // The bit leaves the old atom's mask first, so each cell stays in one mask only.
  bits_[numbers_[x + pad][y + pad]] &= ~bit;
  numbers_[x + pad][y + pad] = std::uint8_t(number);
  bits_[number] |= bit;
}

void AtomGrid::put(int x, int y, int number) {
  numbers_[x + pad][y + pad] = std::uint8_t(number);
  bits_[number] |= scan::Bits(1) << scan::scan_bit(x, y);
}

}  // namespace pirukan
