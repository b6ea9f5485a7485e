#include "molecules/atom_grid.h"

namespace pirukan {

AtomGrid::AtomGrid(const Board& b) {
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) numbers_[x + pad][y + pad] = std::uint8_t(b.number(cell_index(x, y)));
}

AtomGrid::AtomGrid(const PieceCode* cells) {
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) numbers_[x + pad][y + pad] = std::uint8_t(number_of(cells[cell_index(x, y)]));
}

}  // namespace pirukan
