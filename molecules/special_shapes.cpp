// The molecules that are fixed figures rather than an atom with neighbours:
// fullerene, hydrogen fusion, acetic acid and the straight runs of four.
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "molecules/catalogue.h"
#include "molecules/search.h"
#include "molecules/sight.h"

namespace pirukan {
namespace {

using namespace kind;

// The cells each try reads: a square from its lower left corner, a star
// from its middle H, a straight run from its second cell, across or up.
constexpr auto square_seen = sight::seen_by([](int x, int y) {
  return x < columns && y < rows ? sight::block(x, y, x + 1, y + 1) : 0;
});
constexpr auto star_seen = sight::seen_by([](int x, int y) { return sight::within(x, y, 1); });
constexpr auto across_seen =
    sight::seen_by([](int x, int y) { return x == 2 || x == 3 ? sight::block(x - 1, y, x + 2, y) : 0; });
constexpr auto up_seen =
    sight::seen_by([](int x, int y) { return y >= 2 && y <= rows - 2 ? sight::block(x, y - 1, x, y + 2) : 0; });
// The acetic acid figure on row y reads the rows beside it, by y.
constexpr auto acetic_sight = [] {
  std::array<CellMask, rows + 1> t{};
  for (int y = 1; y <= rows; ++y) t[y] = sight::block(1, y - 1, columns, y + 1);
  return t;
}();

bool holds(const AtomGrid& b, Cell c, int atom) { return b.数字取得(c.x, c.y) == atom; }

// The kind of a straight run of four, ends e1 and e2 around the middle cells
// m1 and m2, if it is one.
std::optional<int> run_of_four(const AtomGrid& b, const KindSwitches& on, Cell e1,
                               Cell m1, Cell m2, Cell e2) {
  if (holds(b, m1, atom::C) && holds(b, m2, atom::C)) {
    const int end = b.数字取得(e1.x, e1.y);
    if (end == b.数字取得(e2.x, e2.y)) {
      if (end == atom::N && on.enabled(シアン)) return シアン;
      if (end == atom::H && on.enabled(アセチレン)) return アセチレン;
    }
  }
  // One end H and the other N.
  if (holds(b, m1, atom::N) && holds(b, m2, atom::N) &&
      b.番号取得(e1.x, e1.y) * b.番号取得(e2.x, e2.y) == 14 &&
      on.enabled(アジ化水素))
    return アジ化水素;
  return std::nullopt;
}

// The acetic acid figure on row y, its methyl group at column 1 (mirrored:
// at column 5). The carbonyl O above the carboxyl carbon wins over one below.
std::optional<Found> acetic_acid(const AtomGrid& b, int y, bool mirrored) {
  const auto column = [mirrored](int x) { return mirrored ? 6 - x : x; };
  const Cell methyl_h{column(1), y}, methyl{column(2), y},
      upper_h{column(2), y + 1}, lower_h{column(2), y - 1}, carboxyl{3, y},
      hydroxyl{column(4), y}, hydroxyl_h{column(5), y};
  if (!(holds(b, methyl_h, atom::H) && holds(b, methyl, atom::C) &&
        holds(b, upper_h, atom::H) && holds(b, lower_h, atom::H) &&
        holds(b, carboxyl, atom::C) && holds(b, hydroxyl, atom::O) &&
        holds(b, hydroxyl_h, atom::H)))
    return std::nullopt;
  Cell carbonyl{3, y + 1};
  if (!holds(b, carbonyl, atom::O)) {
    carbonyl = {3, y - 1};
    if (!holds(b, carbonyl, atom::O)) return std::nullopt;
  }
  return Found{酢酸,
               {},
               {methyl_h, methyl, upper_h, lower_h, carboxyl, hydroxyl,
                hydroxyl_h, carbonyl}};
}

}  // namespace

std::optional<Found> フラーレン検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  if (!on.enabled(フラーレン) || !changed) return std::nullopt;
  for (int y = rows; y >= 1; --y)
    for (int x = 1; x <= columns; ++x)
      if (b.数字取得(x, y) != atom::C) return std::nullopt;
  Found f{フラーレン, {}, {}};
  for (int y = rows; y >= 1; --y)
    for (int x = 1; x <= columns; ++x) f.cells.push_back({x, y});
  return f;
}

std::optional<Found> 水素核融合検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  if (!on.enabled(水素核融合)) return std::nullopt;
  // Every square is tried before any star. A square's lower left H has H
  // to its right, above and above that; a star's middle H on three sides.
  const scan::Bits h = b.cells_of(atom::H);
  const scan::Bits squares = h & scan::right_in(h) & scan::above_in(h) & scan::right_in(scan::above_in(h));
  for (std::uint64_t m = sight::to_try(square_seen, changed) & squares; m; m &= m - 1) {
    const auto [x, y] = sight::scanned_cell(std::countr_zero(m));
    const Cell square[] = {{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}};
    if (holds(b, square[0], atom::H) && holds(b, square[1], atom::H) &&
        holds(b, square[2], atom::H) && holds(b, square[3], atom::H))
      return Found{水素核融合, {}, {std::begin(square), std::end(square)}};
  }
  // A star: an H with at least three H beside it; a fourth stays.
  for (std::uint64_t m = sight::to_try(star_seen, changed) & h & scan::three_sides_in(h); m; m &= m - 1) {
    const auto [x, y] = sight::scanned_cell(std::countr_zero(m));
    std::array<Cell, 4> star{{{x, y}}};
    std::size_t taken = 1;
    for (Cell c :
         {Cell{x - 1, y}, Cell{x + 1, y}, Cell{x, y - 1}, Cell{x, y + 1}})
      if (taken < star.size() && holds(b, c, atom::H)) star[taken++] = c;
    if (taken == star.size())
      return Found{水素核融合, {}, {star.begin(), star.end()}};
  }
  return std::nullopt;
}

std::optional<Found> 酢酸検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  if (!on.enabled(酢酸)) return std::nullopt;
  const scan::Bits c = b.cells_of(atom::C);
  // Every row of the figure with its methyl group on the left comes first.
  for (bool mirrored : {false, true})
    for (int y = 2; y <= rows - 1; ++y) {
      // The carboxyl C in the middle column and the methyl C beside it.
      const scan::Bits carbons = scan::bit(3, y) | scan::bit(mirrored ? 4 : 2, y);
      if ((c & carbons) == carbons && (acetic_sight[y] & changed))
        if (auto f = acetic_acid(b, y, mirrored)) return f;
    }
  return std::nullopt;
}

std::optional<Found> 直線型検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  if (!on.enabled(シアン) && !on.enabled(アセチレン) && !on.enabled(アジ化水素))
    return std::nullopt;
  // A run's middle cells are C and C or N and N: across, the first of them
  // has its twin to its right; upright, above it.
  const scan::Bits c = b.cells_of(atom::C), n = b.cells_of(atom::N);
  const scan::Bits across = (c & scan::right_in(c)) | (n & scan::right_in(n));
  const scan::Bits upright = (c & scan::above_in(c)) | (n & scan::above_in(n));
  // Horizontal runs from the top row down, then vertical ones from the
  // lowest up, each row from the left.
  for (scan::Bits m = sight::to_try(across_seen, changed) & across; m; m &= m - 1) {
    const auto [x, y] = sight::scanned_cell(std::countr_zero(m));
    const Cell run[] = {{x - 1, y}, {x, y}, {x + 1, y}, {x + 2, y}};
    if (auto k = run_of_four(b, on, run[0], run[1], run[2], run[3]))
      return Found{*k, {}, {std::begin(run), std::end(run)}};
  }
  const scan::Bits ups = sight::to_try(up_seen, changed) & upright;
  for (int y = 2; y <= rows - 2; ++y)
    for (scan::Bits m = ups & scan::row(y); m; m &= m - 1) {
      const int x = sight::scanned_cell(std::countr_zero(m)).x;
      const Cell run[] = {{x, y - 1}, {x, y}, {x, y + 1}, {x, y + 2}};
      if (auto k = run_of_four(b, on, run[0], run[1], run[2], run[3]))
        return Found{*k, {}, {std::begin(run), std::end(run)}};
    }
  return std::nullopt;
}

}  // namespace pirukan
