#include "molecules/atom_grid.h"

#include "board/atoms.h"

namespace pirukan {

AtomGrid::AtomGrid(const Board& b) {
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) {
      const int n = b.number(cell_index(x, y));
      numbers_[x + pad][y + pad] = std::uint8_t(n);
      primes_[x + pad][y + pad] = std::uint8_t(prime_of(n));
    }
}

}  // namespace pirukan
