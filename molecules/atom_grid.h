#pragma once
// The board's atom numbers, read once per pass into a padded grid: the
// searches look at each cell and its neighbours many times, and the padding
// spares every look a bounds check. Off the board every cell reads 0, as on
// the board itself.
#include <array>
#include <cstdint>

#include "board/atoms.h"
#include "board/board.h"

namespace pirukan {

class AtomGrid {
 public:
  AtomGrid(const Board& b);  // implicit: a search can be handed the board
  // The cells as piece codes, by cell_index.
  explicit AtomGrid(const PieceCode* cells);

  int 数字取得(int x, int y) const { return at(x, y); }
  // The cells that hold atom `number` (1..7), or any atom, as scan bits
  // (scan_bits.h): where a figure can stand at all.
  std::uint64_t cells_of(int number) const { return bits_[number]; }
  std::uint64_t atoms() const { return ~bits_[0] & ((std::uint64_t(1) << cell_count) - 1); }

  // A cell changed to hold atom `number` (0: none): a copy of the grid kept
  // beside a board follows it cell by cell instead of being built anew.
  void set(int x, int y, int number);
  int 番号取得(int x, int y) const { return primes[at(x, y)]; }

 private:
  static constexpr int pad = 3;  // the farthest look beside a cell is two steps
  static constexpr int width = columns + 2 * pad, height = rows + 2 * pad;
  static constexpr std::array<std::uint8_t, atom_count + 1> primes = [] {
    std::array<std::uint8_t, atom_count + 1> p{};
    for (int n = 1; n <= atom_count; ++n) p[n] = std::uint8_t(prime_of(n));
    return p;
  }();
  int at(int x, int y) const {
    const unsigned gx = unsigned(x + pad), gy = unsigned(y + pad);
    return gx < width && gy < height ? numbers_[gx][gy] : 0;
  }
  void put(int x, int y, int number);
  std::array<std::array<std::uint8_t, height>, width> numbers_{};
  std::array<std::uint64_t, atom_count + 1> bits_{};  // [0]: no atom
};

}  // namespace pirukan
