#pragma once
// The seven board searches. Each is pure: it reads the board (through its
// atom grid) and the kinds' switches and returns the first molecule it
// finds, with the cells in the order they are handed to 消滅. Booking it is
// the caller's business.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "molecules/atom_grid.h"
#include "molecules/catalogue.h"

namespace pirukan {

// Which kinds count, as a value read once from the settings: a search asks
// for many kinds on every pass.
class KindSwitches {
 public:
  // Every kind, without the preset of stable molecules: quota mode's rule.
  static KindSwitches all() {
    KindSwitches k;
    k.kinds_ = (std::uint64_t(1) << molecule_kind_count) - 1;
    return k;
  }
  bool enabled(int kind) const { return (kinds_ >> kind & 1) != 0; }
  // The preset "安定するもの" is chosen: chloramines only as NCl3.
  bool stable_set_chosen() const { return stable_set_; }
  void enable(int kind, bool on) {
    kinds_ = on ? kinds_ | std::uint64_t(1) << kind : kinds_ & ~(std::uint64_t(1) << kind);
  }
  void choose_stable_set(bool chosen) { stable_set_ = chosen; }
  friend bool operator==(const KindSwitches&, const KindSwitches&) = default;

 private:
  std::uint64_t kinds_ = 0;
  bool stable_set_ = false;
};

// A set of cells, bit cell_index(x, y). A board where the searches found
// nothing holds no molecule until a cell changes, and a search reads only
// the cells near the one it tries: told which cells changed since the
// searches last found nothing, a search tries only the cells that can see
// one of them and finds what the whole scan would.
using CellMask = std::uint64_t;
inline constexpr CellMask every_cell = (std::uint64_t(1) << cell_count) - 1;
constexpr CellMask cell_bit(int x, int y) {
  return on_board(x, y) ? std::uint64_t(1) << cell_index(x, y) : 0;
}

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(Cell, Cell) = default;
};

struct Found {
  int kind = 0;
  std::string subname;  // molecule_subname for kinds 31, 35 and 36
  std::vector<Cell> cells;
};

using Search = std::optional<Found> (*)(const AtomGrid&, const KindSwitches&, CellMask);

std::optional<Found> フラーレン検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> 水素核融合検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> 酢酸検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> 直線型検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> あるもの検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> 三個炭素化合物検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);
std::optional<Found> 二個検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);

// The cells of 五個消滅 around (x, y): centre, right, left, above, below.
void 五個消滅(std::vector<Cell>& cells, int x, int y);

// The searches of one resolution pass in their order; the first that finds a
// molecule wins.
std::optional<Found> 分子検索(const AtomGrid&, const KindSwitches&,
                                 CellMask changed = every_cell);

}  // namespace pirukan
