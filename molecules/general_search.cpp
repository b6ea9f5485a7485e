// あるもの検索: molecules built around one centre atom, found by what stands
// on the centre's four sides.
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <utility>

#include "molecules/catalogue.h"
#include "molecules/search.h"
#include "molecules/sight.h"

namespace pirukan {
namespace {

using namespace kind;

// A centre's checks read its neighbours and the cells beside them.
constexpr auto centre_seen = sight::seen_by([](int x, int y) { return sight::within(x, y, 2); });

// neighbour_order: above, left, right, below.
constexpr std::array<Cell, 4> neighbour_order(Cell c) {
  return {{{c.x, c.y + 1}, {c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}}};
}

int number_at(const AtomGrid& b, Cell c) { return b.数字取得(c.x, c.y); }

// neighbour_count and neighbour_cells of one centre. Only the four sides
// are kept: a side's place is found again when a check needs it.
class Neighbours {
 public:
  Neighbours(const AtomGrid& b, Cell centre) : sides_(neighbour_order(centre)) {
    for (std::size_t i = 0; i < sides_.size(); ++i) {
      atoms_[i] = number_at(b, sides_[i]);
      ++count_[atoms_[i]];
    }
  }

  int count(int atom) const { return count_[atom]; }
  // nth(atom::H, 1) is H1, the first H in neighbour_order.
  Cell nth(int atom, int n) const {
    for (std::size_t i = 0; i < sides_.size(); ++i)
      if (atoms_[i] == atom && --n == 0) return sides_[i];
    return {};
  }

 private:
  std::array<Cell, 4> sides_;
  std::array<int, 4> atoms_{};
  std::array<int, 8> count_{};
};

struct Partner {
  int carrier;  // which neighbour of the middle atom carries it, from 1
  Cell at;
};

// A partner atom two steps from the centre, on one of the centre's
// neighbours of the middle atom: those in neighbour_order, and around each
// the cells right, left, above and below. It can never be one of the
// centre's own neighbours, nor the centre, which holds another atom.
std::optional<Partner> partner_search(const AtomGrid& b, const Neighbours& n,
                                      int middle, int partner) {
  for (int i = 1; i <= n.count(middle); ++i) {
    const Cell m = n.nth(middle, i);
    for (Cell p : {Cell{m.x + 1, m.y}, Cell{m.x - 1, m.y}, Cell{m.x, m.y + 1},
                   Cell{m.x, m.y - 1}})
      if (number_at(b, p) == partner) return Partner{i, p};
  }
  return std::nullopt;
}

// The last of the O neighbours that vanish: the kept-th one, unless the
// partner's carrier comes after it and takes its place.
Cell last_oxygen(const Neighbours& n, int kept, const Partner& p) {
  return n.nth(atom::O, p.carrier > kept ? p.carrier : kept);
}

Found five_around(int kind, Cell centre, std::string subname = {}) {
  Found f{kind, std::move(subname), {}};
  五個消滅(f.cells, centre.x, centre.y);
  return f;
}

// The H of the hydroxyl group of methanol. The cells below, above, right and
// left of the O are tested and the last H found is taken, which is the first
// one in the opposite order.
std::optional<Cell> hydroxyl_hydrogen(const AtomGrid& b, Cell o) {
  for (Cell c : {Cell{o.x - 1, o.y}, Cell{o.x + 1, o.y}, Cell{o.x, o.y + 1},
                 Cell{o.x, o.y - 1}})
    if (number_at(b, c) == atom::H) return c;
  return std::nullopt;
}

std::optional<Found> around_carbon(const AtomGrid& b, const KindSwitches& on,
                                   const Neighbours& n, Cell c) {
  using namespace atom;
  const int h = n.count(H), o = n.count(O), cl = n.count(Cl), f = n.count(F);
  if (h == 3 && o == 1 && on.enabled(メタノール))
    if (auto hydroxyl = hydroxyl_hydrogen(b, n.nth(O, 1))) {
      Found methanol = five_around(メタノール, c);
      methanol.cells.push_back(*hydroxyl);
      return methanol;
    }
  if (h == 4 && on.enabled(メタン)) return five_around(メタン, c);
  if (cl >= 1 && h + cl == 4 && on.enabled(クロロメタン類)) {
    static constexpr std::array<const char*, 5> prefix{"", "", "ジ", "トリ",
                                                       "テトラ"};
    return five_around(クロロメタン類, c, prefix[cl]);
  }
  // The refrigerant number: tens digit H + 1, units digit F.
  if (f >= 1 && h + cl + f == 4 && on.enabled(フロンガス類))
    return five_around(フロンガス類, c, std::to_string(10 * h + f + 10));
  if (h >= 1 && o >= 2 && on.enabled(蟻酸))
    if (auto p = partner_search(b, n, O, H))
      return Found{蟻酸,
                   {},
                   {c, n.nth(H, 1), n.nth(O, 1), last_oxygen(n, 2, *p), p->at}};
  if (h >= 2 && o >= 1 && on.enabled(ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ))
    return Found{ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ, {}, {c, n.nth(H, 1), n.nth(H, 2), n.nth(O, 1)}};
  return std::nullopt;
}

std::optional<Found> chloramine(const KindSwitches& on, const Neighbours& n,
                                Cell c) {
  using namespace atom;
  const int h = n.count(H), cl = n.count(Cl);
  if (cl < 1 || cl + h < 3 || !on.enabled(クロラミン類)) return std::nullopt;
  // The preset of stable molecules admits nitrogen trichloride only.
  if (on.stable_set_chosen() && cl != 3) return std::nullopt;
  switch (cl) {
    case 1:
      return Found{クロラミン類,
                   "クロラミン",
                   {c, n.nth(Cl, 1), n.nth(H, 1), n.nth(H, 2)}};
    case 2:
      return Found{クロラミン類,
                   "ジクロラミン",
                   {c, n.nth(Cl, 1), n.nth(Cl, 2), n.nth(H, 1)}};
    default:
      return Found{クロラミン類,
                   "塩化窒素",
                   {c, n.nth(Cl, 1), n.nth(Cl, 2), n.nth(Cl, 3)}};
  }
}

std::optional<Found> around_nitrogen(const AtomGrid& b, const KindSwitches& on,
                                     const Neighbours& n, Cell c) {
  using namespace atom;
  const int h = n.count(H), o = n.count(O);
  if (h >= 3 && on.enabled(アンモニア))
    return Found{アンモニア, {}, {c, n.nth(H, 1), n.nth(H, 2), n.nth(H, 3)}};
  if (o >= 3 && on.enabled(硝酸))
    if (auto p = partner_search(b, n, O, H))
      return Found{硝酸,
                   {},
                   {c, n.nth(O, 1), n.nth(O, 2), last_oxygen(n, 3, *p), p->at}};
  if (o >= 3 && on.enabled(三酸化窒素))
    return Found{三酸化窒素, {}, {c, n.nth(O, 1), n.nth(O, 2), n.nth(O, 3)}};
  if (auto f = chloramine(on, n, c)) return f;
  if (o >= 2 && on.enabled(亜硝酸))
    if (auto p = partner_search(b, n, O, H))
      return Found{亜硝酸, {}, {c, n.nth(O, 1), last_oxygen(n, 2, *p), p->at}};
  if (o >= 2 && on.enabled(二酸化窒素))
    return Found{二酸化窒素, {}, {c, n.nth(O, 1), n.nth(O, 2)}};
  if (h >= 1 && n.count(C) >= 1 && on.enabled(シアン化水素))
    return Found{シアン化水素, {}, {c, n.nth(H, 1), n.nth(C, 1)}};
  return std::nullopt;
}

// The two H of sulfuric acid, looked for on the cells that touch the four O.
std::optional<std::pair<Cell, Cell>> sulfuric_hydrogens(const AtomGrid& b,
                                                        Cell s) {
  const auto [x, y] = s;
  std::optional<Cell> first;
  for (Cell c : {Cell{x, y + 2}, Cell{x - 2, y}, Cell{x + 2, y}, Cell{x, y - 2},
                 Cell{x - 1, y + 1}, Cell{x + 1, y + 1}, Cell{x - 1, y - 1},
                 Cell{x + 1, y - 1}}) {
    if (number_at(b, c) != atom::H) continue;
    if (first) return std::pair{*first, c};
    first = c;
  }
  return std::nullopt;
}

std::optional<Found> around_sulfur(const AtomGrid& b, const KindSwitches& on,
                                   const Neighbours& n, Cell c) {
  using namespace atom;
  const int o = n.count(O), cl = n.count(Cl);
  if (o == 4 && on.enabled(硫酸))
    if (auto hs = sulfuric_hydrogens(b, c)) {
      Found acid = five_around(硫酸, c);
      acid.cells.push_back(hs->first);
      acid.cells.push_back(hs->second);
      return acid;
    }
  if (cl == 4 && on.enabled(四塩化硫黄)) return five_around(四塩化硫黄, c);
  if (o >= 3 && on.enabled(三酸化硫黄))
    return Found{三酸化硫黄, {}, {c, n.nth(O, 1), n.nth(O, 2), n.nth(O, 3)}};
  if (n.count(S) >= 1 && cl >= 1 && on.enabled(一塩化硫黄))
    if (auto p = partner_search(b, n, S, Cl))
      return Found{
          一塩化硫黄, {}, {c, n.nth(S, p->carrier), n.nth(Cl, 1), p->at}};
  if (o >= 2 && on.enabled(二酸化硫黄))
    return Found{二酸化硫黄, {}, {c, n.nth(O, 1), n.nth(O, 2)}};
  if (n.count(H) >= 2 && on.enabled(硫化水素))
    return Found{硫化水素, {}, {c, n.nth(H, 1), n.nth(H, 2)}};
  if (cl >= 2 && on.enabled(二塩化硫黄))
    return Found{二塩化硫黄, {}, {c, n.nth(Cl, 1), n.nth(Cl, 2)}};
  return std::nullopt;
}

std::optional<Found> around_oxygen(const AtomGrid& b, const KindSwitches& on,
                                   const Neighbours& n, Cell c) {
  using namespace atom;
  const int h = n.count(H), o = n.count(O), cl = n.count(Cl), f = n.count(F);
  if (o >= 1 && h >= 1 && on.enabled(過酸化水素))
    if (auto p = partner_search(b, n, O, H))
      return Found{
          過酸化水素, {}, {c, n.nth(O, p->carrier), n.nth(H, 1), p->at}};
  if (o >= 2 && on.enabled(オゾン))
    return Found{オゾン, {}, {c, n.nth(O, 1), n.nth(O, 2)}};
  if (h >= 2 && on.enabled(水))
    return Found{水, {}, {c, n.nth(H, 1), n.nth(H, 2)}};
  if (cl >= 2 && on.enabled(一酸化二塩素))
    return Found{一酸化二塩素, {}, {c, n.nth(Cl, 1), n.nth(Cl, 2)}};
  if (h >= 1 && cl >= 1 && on.enabled(次亜塩素酸))
    return Found{次亜塩素酸, {}, {c, n.nth(H, 1), n.nth(Cl, 1)}};
  if (f >= 2 && on.enabled(酸化弗素))
    return Found{酸化弗素, {}, {c, n.nth(F, 1), n.nth(F, 2)}};
  if (h >= 1 && f >= 1 && on.enabled(次亜弗素酸))
    return Found{次亜弗素酸, {}, {c, n.nth(H, 1), n.nth(F, 1)}};
  return std::nullopt;
}

std::optional<Found> around_chlorine(const KindSwitches& on,
                                     const Neighbours& n, Cell c) {
  if (n.count(atom::O) >= 2 && on.enabled(二酸化塩素))
    return Found{二酸化塩素, {}, {c, n.nth(atom::O, 1), n.nth(atom::O, 2)}};
  return std::nullopt;
}

// The check list of one centre, first row first.
std::optional<Found> check_centre(const AtomGrid& b, const KindSwitches& on,
                                  Cell c) {
  const int centre = number_at(b, c);
  // H, F and whatever is no atom centre nothing.
  if (centre == 0 || centre == atom::H || centre == atom::F)
    return std::nullopt;
  const Neighbours n(b, c);
  switch (centre) {
    case atom::C:
      return around_carbon(b, on, n, c);
    case atom::N:
      return around_nitrogen(b, on, n, c);
    case atom::S:
      return around_sulfur(b, on, n, c);
    case atom::O:
      return around_oxygen(b, on, n, c);
    default:
      return around_chlorine(on, n, c);
  }
}

}  // namespace

std::optional<Found> あるもの検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  // A centre is an atom other than H and F, and every molecule around one
  // has at least two atoms beside it.
  const scan::Bits atoms = b.atoms();
  const scan::Bits centres = atoms & ~(b.cells_of(atom::H) | b.cells_of(atom::F)) & scan::two_sides_in(atoms);
  for (std::uint64_t m = sight::to_try(centre_seen, changed) & centres; m; m &= m - 1)
    if (auto f = check_centre(b, on, sight::scanned_cell(std::countr_zero(m)))) return f;
  return std::nullopt;
}

}  // namespace pirukan
