// Finished figures for chains and clears, built backwards one link at a
// time. A board whose molecule is about to vanish becomes the board before
// it by slipping a new molecule's atoms into the columns under one of its
// cells: the new atoms lift the cells above them and so break the molecule
// apart, and when the new molecule vanishes the columns close again onto
// the very board it was slipped into, whose molecule then vanishes in turn.
// One atom of the newest molecule tops its column: the piece that sets the
// chain off.
#include <algorithm>
#include <cstdlib>

#include "molecules/catalogue.h"
#include "solver/stage_play.h"
#include "sources.h"

namespace pirukan::generator {
namespace {
using Stacks = std::array<std::vector<PieceCode>, columns>;
constexpr int slips_per_link = 8, slips_per_figure = 120;

Board board_of(const Stacks& stacks) {
  Sketch s;
  s.stacks = stacks;
  return generator::board_of(s);
}

// The small molecules a link is made of, by their number of atoms (2..4):
// short lists keep chains low.
const std::vector<int>& small_kinds(std::size_t atoms) {
  static const std::array<std::vector<int>, 5> kinds = [] {
    std::array<std::vector<int>, 5> k;
    for (int kind = 0; kind < molecule_kind_count; ++kind) {
      const std::size_t n = atoms_of_kind(kind).size();
      if (n >= 2 && n <= 4 && kind != kind::水素核融合) k[n].push_back(kind);
    }
    return k;
  }();
  return kinds.at(atoms);
}

bool holds(const std::vector<Cell>& cells, Cell c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

// Where a link's atoms go: `lifting` atoms slipped into column x from row y
// up, lifting what was there, and the rest on top of the column beside it,
// `side`, the first of them next to one slipped in. The topmost atom beside
// is the one that sets the link off.
struct Layout {
  int x = 1, y = 1, lifting = 1, side = 1;
};

// Whether two neighbouring cells of the molecule are parted by the layout:
// a slip that lifts the whole molecule alike leaves it whole.
bool breaks_apart(const Layout& l, const std::vector<Cell>& breaking) {
  const auto lifted = [&](Cell c) { return Cell{c.x, c.y + (c.x == l.x && c.y >= l.y ? l.lifting : 0)}; };
  const auto touch = [](Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; };
  for (Cell a : breaking)
    for (Cell b : breaking)
      if (touch(a, b) && !touch(lifted(a), lifted(b))) return true;
  return breaking.empty();
}

// A layout for `atoms` atoms under a cell of `breaking` (the molecule that
// vanishes next), or with no molecule yet (the chain's last link) on top of
// a column. Nothing when this draw found no seat.
std::optional<Layout> layout_for(const Stacks& stacks, const std::vector<Cell>& breaking, int atoms, Rng& rng) {
  const auto height = [&](int x) { return int(stacks[x - 1].size()); };
  Layout l;
  int highest;  // the highest row the slip may start at
  if (breaking.empty()) {
    l.x = std::uniform_int_distribution<int>(1, columns)(rng);
    highest = height(l.x) + 1;
  } else {
    const Cell c = breaking[std::uniform_int_distribution<std::size_t>(0, breaking.size() - 1)(rng)];
    l.x = c.x;
    highest = c.y;
  }
  l.lifting = std::uniform_int_distribution<int>(1, atoms - 1)(rng);
  l.side = l.x + (rng() % 2 == 0 ? -1 : 1);
  if (l.side < 1 || l.side > columns) return std::nullopt;
  // The first atom beside lands at row `beside`, next to a slipped one.
  const int beside = height(l.side) + 1;
  const int lowest = std::max(breaking.empty() ? highest : 1, beside - l.lifting + 1);
  highest = std::min(highest, beside);
  if (lowest > highest) return std::nullopt;
  l.y = std::uniform_int_distribution<int>(lowest, highest)(rng);
  if (!breaks_apart(l, breaking)) return std::nullopt;
  return l;
}

// The atoms in their layout's cells, in this order. Nothing when a column
// grows too tall.
struct Slipped {
  Stacks stacks;
  std::vector<Cell> cells;
};
std::optional<Slipped> slipped(const Stacks& stacks, const Layout& l, const std::vector<PieceCode>& atoms) {
  Slipped s{stacks, {}};
  auto& column = s.stacks[l.x - 1];
  column.insert(column.begin() + (l.y - 1), atoms.begin(), atoms.begin() + l.lifting);
  for (int k = 0; k < l.lifting; ++k) s.cells.push_back({l.x, l.y + k});
  auto& beside = s.stacks[l.side - 1];
  for (auto a = atoms.begin() + l.lifting; a != atoms.end(); ++a) {
    beside.push_back(*a);
    s.cells.push_back({l.side, int(beside.size())});
  }
  if (int(column.size()) > column_room(l.x) || int(beside.size()) > column_room(l.side)) return std::nullopt;
  return s;
}

// Slips one molecule into the board as the file's head says. The new
// molecule must be the one the rules find, and the board without its
// topmost atom must hold none. Returns the new molecule's cells.
std::optional<std::vector<Cell>> slip_in(Stacks& stacks, const std::vector<Cell>& breaking, Rng& rng) {
  const int size = std::uniform_int_distribution<int>(2, 4)(rng);
  const std::optional<Layout> layout = layout_for(stacks, breaking, size, rng);
  if (!layout) return std::nullopt;
  // Most pairs of touching atoms are a molecule of two, so few kinds fit
  // a layout without reacting with their neighbours: every kind of the size
  // is tried, in a few orders each (a molecule's shape fixes which atom sits
  // where), each proven by the rules' own search, which takes microseconds.
  std::vector<int> kinds = small_kinds(std::size_t(size));
  std::shuffle(kinds.begin(), kinds.end(), rng);
  for (int kind : kinds) {
    std::vector<PieceCode> atoms = atoms_of_kind(kind);
    for (int order = 0; order < 4; ++order) {
      std::shuffle(atoms.begin(), atoms.end(), rng);
      const std::optional<Slipped> s = slipped(stacks, *layout, atoms);
      if (!s) return std::nullopt;
      const std::optional<Found> found = first_molecule(board_of(s->stacks));
      if (!found || !std::all_of(found->cells.begin(), found->cells.end(), [&](Cell c) { return holds(s->cells, c); }))
        continue;
      const int trigger = layout->side;
      if (!holds(found->cells, {trigger, int(s->stacks[trigger - 1].size())})) continue;
      Stacks without = s->stacks;
      without[trigger - 1].pop_back();
      if (first_molecule(board_of(without))) continue;
      stacks = s->stacks;
      return found->cells;
    }
  }
  return std::nullopt;
}

// Slips in `links` more links, the first under a cell of `breaking`. A
// board where no link fits is a dead end the link before led to: that one
// is slipped in again elsewhere, a few times at each depth, until the
// budget of slips for the figure runs out.
bool grow(Stacks& stacks, const std::vector<Cell>& breaking, int links, Rng& rng, int& budget) {
  if (links == 0) return true;
  for (int tries = 0; tries < slips_per_link && budget > 0; ++tries) {
    --budget;
    Stacks trial = stacks;
    const std::optional<std::vector<Cell>> cells = slip_in(trial, breaking, rng);
    if (cells && grow(trial, *cells, links - 1, rng, budget)) {
      stacks = trial;
      return true;
    }
  }
  return false;
}

// Whether the figure meets its goal in play when its first molecule's
// topmost atom falls last.
bool meets_goal(const Sketch& figure) {
  const std::optional<Found> found = first_molecule(board_of(figure));
  if (!found) return false;
  for (int x = 1; x <= columns; ++x) {
    Sketch s = figure;
    auto& stack = s.stacks[x - 1];
    if (stack.empty() || !holds(found->cells, {x, int(stack.size())})) continue;
    s.falling = {stack.back()};
    stack.pop_back();
    solve::StagePlay play(record_of(s), std::nullopt);
    if (!play.over_at_start() && play.drop(x) == solve::Landing::cleared) return true;
  }
  return false;
}
}  // namespace

std::optional<Sketch> chain_figure(const Goal& goal, Rng& rng) {
  const bool clear = goal.type == GoalType::clear;
  if (!clear && goal.type != GoalType::chain) return std::nullopt;
  const int links = clear ? std::uniform_int_distribution<int>(1, 3)(rng) : goal.target;
  if (links < 1 || links > most_chain_links) return std::nullopt;
  Sketch s;
  s.goal = goal;
  s.source = "backward from a chain";
  // A clear's figure is its molecules alone; a chain's stands on filler.
  if (!clear)
    for (auto& stack : s.stacks)
      for (int n = std::uniform_int_distribution<int>(0, 2)(rng); n > 0; --n) stack.push_back(filler_piece(rng));
  int budget = slips_per_figure;
  if (!grow(s.stacks, {}, links, rng, budget) || !meets_goal(s)) return std::nullopt;
  return s;
}

}  // namespace pirukan::generator
