#pragma once
// The seven board searches. Each is pure: it reads the board (through its
// atom grid) and the kinds' switches and returns the first molecule it
// finds, with the cells in the order they are handed to 消滅. Booking it is
// the caller's business.
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "molecules/atom_grid.h"

namespace pirukan {

// Which kinds count: the settings dialog answers these.
class KindSwitches {
 public:
  virtual ~KindSwitches() = default;
  virtual bool enabled(int kind) const = 0;
  // The preset "安定するもの" is chosen: chloramines only as NCl3.
  virtual bool stable_set_chosen() const = 0;
};

struct Cell {
  int x = 0, y = 0;
  friend bool operator==(Cell, Cell) = default;
};

struct Found {
  int kind = 0;
  std::string subname;  // molecule_subname for kinds 31, 35 and 36
  std::vector<Cell> cells;
};

using Search = std::optional<Found> (*)(const AtomGrid&, const KindSwitches&);

std::optional<Found> フラーレン検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> 水素核融合検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> 酢酸検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> 直線型検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> あるもの検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> 三個炭素化合物検索(const AtomGrid&, const KindSwitches&);
std::optional<Found> 二個検索(const AtomGrid&, const KindSwitches&);

// The cells of 五個消滅 around (x, y): centre, right, left, above, below.
void 五個消滅(std::vector<Cell>& cells, int x, int y);

// The searches of one resolution pass in their order; the first that finds a
// molecule wins.
std::optional<Found> 分子検索(const AtomGrid&, const KindSwitches&);

}  // namespace pirukan
