// The smallest molecules, found by arithmetic: the product of two prime codes
// names an unordered pair of atoms, and is 0 when either cell holds no atom.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "molecules/catalogue.h"
#include "molecules/search.h"
#include "molecules/sight.h"

namespace pirukan {
namespace {

struct ProductTest {
  int product;
  int kind;
};

constexpr int product_of(int atom1, int atom2) { return prime_of(atom1) * prime_of(atom2); }

// Two cells side by side, in the order they are tried.
constexpr std::array<ProductTest, 13> pair_tests{{
    {product_of(atom::H, atom::H), kind::水素},
    {product_of(atom::O, atom::O), kind::酸素},
    {product_of(atom::N, atom::N), kind::窒素},
    {product_of(atom::O, atom::N), kind::一酸化窒素},
    {product_of(atom::O, atom::S), kind::一酸化硫黄},
    {product_of(atom::C, atom::S), kind::一硫化炭素},
    {product_of(atom::O, atom::C), kind::一酸化炭素},
    {product_of(atom::O, atom::Cl), kind::一酸化塩素},
    {product_of(atom::Cl, atom::Cl), kind::塩素},
    {product_of(atom::H, atom::Cl), kind::塩化水素},
    {product_of(atom::F, atom::F), kind::弗素},
    {product_of(atom::H, atom::F), kind::弗化水素},
    {product_of(atom::Cl, atom::F), kind::弗化塩素},
}};

// The two ends of a straight run of three around a C.
constexpr std::array<ProductTest, 5> run_tests{{
    {product_of(atom::H, atom::N), kind::シアン化水素},
    {product_of(atom::N, atom::F), kind::弗化シアン},
    {product_of(atom::N, atom::Cl), kind::塩化シアン},
    {product_of(atom::O, atom::O), kind::二酸化炭素},
    {product_of(atom::S, atom::S), kind::二硫化炭素},
}};

// Two given cells have one product, so at most one test can match: the
// tables are turned into lookups by product, since the scans ask for every
// cell of every pass. -1: no test has that product.
constexpr int largest_product = product_of(atom::F, atom::F);
template <std::size_t n>
constexpr std::array<std::int8_t, largest_product + 1> by_product(
    const std::array<ProductTest, n>& tests) {
  std::array<std::int8_t, largest_product + 1> kinds{};
  for (auto& k : kinds) k = -1;
  for (const ProductTest& t : tests) kinds[t.product] = std::int8_t(t.kind);
  return kinds;
}
constexpr auto pair_kinds = by_product(pair_tests);
constexpr auto run_kinds = by_product(run_tests);

int matching_kind(const std::array<std::int8_t, largest_product + 1>& kinds,
                  int product, const KindSwitches& on) {
  const int k = kinds[product];
  return k >= 0 && on.enabled(k) ? k : -1;
}

// A pair's anchor reads itself, the cell to its right and the one below;
// a run's middle C the cells on its four sides.
constexpr auto pair_seen =
    sight::seen_by([](int x, int y) { return cell_bit(x, y) | cell_bit(x + 1, y) | cell_bit(x, y - 1); });
constexpr auto run_seen = sight::seen_by([](int x, int y) { return sight::within(x, y, 1); });

int product(const AtomGrid& b, Cell c1, Cell c2) {
  return b.番号取得(c1.x, c1.y) * b.番号取得(c2.x, c2.y);
}

// The pair of the anchor and the cell to its right.
int 積で検索横(const AtomGrid& b, const KindSwitches& on, int x, int y) {
  return matching_kind(pair_kinds, product(b, {x, y}, {x + 1, y}), on);
}

// The pair of the anchor and the cell below it.
int 積で検索縦(const AtomGrid& b, const KindSwitches& on, int x, int y) {
  return matching_kind(pair_kinds, product(b, {x, y}, {x, y - 1}), on);
}

// (x, y) is the middle C; the caller has checked it.
int 炭素化合物検索横(const AtomGrid& b, const KindSwitches& on, int x, int y) {
  return matching_kind(run_kinds, product(b, {x - 1, y}, {x + 1, y}), on);
}

int 炭素化合物検索縦(const AtomGrid& b, const KindSwitches& on, int x, int y) {
  return matching_kind(run_kinds, product(b, {x, y - 1}, {x, y + 1}), on);
}

}  // namespace

std::optional<Found> 二個検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  // Two atoms side by side, or one over the other.
  const scan::Bits atoms = b.atoms();
  const scan::Bits anchors = atoms & (scan::right_in(atoms) | scan::below_in(atoms));
  for (std::uint64_t m = sight::to_try(pair_seen, changed) & anchors; m; m &= m - 1) {
    const auto [x, y] = sight::scanned_cell(std::countr_zero(m));
    if (int k = 積で検索横(b, on, x, y); k >= 0)
      return Found{k, {}, {{x, y}, {x + 1, y}}};
    if (int k = 積で検索縦(b, on, x, y); k >= 0)
      return Found{k, {}, {{x, y}, {x, y - 1}}};
  }
  return std::nullopt;
}

std::optional<Found> 三個炭素化合物検索(const AtomGrid& b, const KindSwitches& on,
                                        CellMask changed) {
  // A C between two atoms, across or upright.
  const scan::Bits atoms = b.atoms();
  const scan::Bits middles = b.cells_of(atom::C) & ((scan::right_in(atoms) & scan::left_in(atoms)) |
                                                    (scan::above_in(atoms) & scan::below_in(atoms)));
  for (std::uint64_t m = sight::to_try(run_seen, changed) & middles; m; m &= m - 1) {
    const auto [x, y] = sight::scanned_cell(std::countr_zero(m));
    if (int k = 炭素化合物検索横(b, on, x, y); k >= 0)
      return Found{k, {}, {{x - 1, y}, {x, y}, {x + 1, y}}};
    if (int k = 炭素化合物検索縦(b, on, x, y); k >= 0)
      return Found{k, {}, {{x, y - 1}, {x, y}, {x, y + 1}}};
  }
  return std::nullopt;
}

void 五個消滅(std::vector<Cell>& cells, int x, int y) {
  cells.insert(cells.end(),
               {{x, y}, {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
}

}  // namespace pirukan
