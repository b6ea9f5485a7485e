/*
 * Finds, for one molecule kind, every small placement of its atoms that the real board searches
 * accept, and groups the results by turns and mirror images for the help. atom_choices turns the
 * catalogue entry into concrete atom lists, and shapes_of grows every connected cell set of that
 * size that fits the beaker. molecule_figures lays each distinct ordering of the atoms over each
 * shape and keeps the figures that forms confirms by running 分子検索 on an otherwise empty board.
 * molecule_gallery then uses turned to test whether every fitting image of a kept figure was kept
 * too.
 */
#include "molecules/molecule_figures.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "molecules/catalogue.h"
#include "molecules/search.h"

namespace pirukan {
namespace {

// A connected set of cells, shifted to touch the left and bottom edges:
// (x, y) pairs in order, which also makes it a key.
using Shape = std::vector<std::pair<int, int>>;

// Subtracts the smallest x and y, then sorts so that equal shapes compare equal as set keys:
// {(2,3),(1,3)} becomes {(0,0),(1,0)}. s must not be empty.
Shape shifted_home(Shape s) {
  int min_x = s[0].first, min_y = s[0].second;
  for (auto [x, y] : s) min_x = std::min(min_x, x), min_y = std::min(min_y, y);
  for (auto& [x, y] : s) x -= min_x, y -= min_y;
  std::sort(s.begin(), s.end());
  return s;
}

bool fits_beaker(const Shape& s) {
  // Only upper bounds are checked, since a shape shifted home has no negative coordinate.
  return std::all_of(s.begin(), s.end(), [](auto c) { return c.first < columns && c.second < rows; });
}

// Every shape of n cells that fits in the beaker, grown cell by cell (a
// shape that fits grows only from one that fits).
std::set<Shape> shapes_of(int n) {
  std::set<Shape> grown{Shape{{0, 0}}};
  for (int size = 1; size < n; ++size) {
    std::set<Shape> next;
    for (const Shape& s : grown)
      for (auto [x, y] : s)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const std::pair<int, int> cell{x + dx, y + dy};
          // A neighbour may sit at -1; shifted_home moves it back to 0 before the fit test.
          if (std::find(s.begin(), s.end(), cell) != s.end()) continue;
          Shape bigger = s;
          bigger.push_back(cell);
          bigger = shifted_home(std::move(bigger));
          // The same shape grown from different parents lands on one set entry.
          if (fits_beaker(bigger)) next.insert(std::move(bigger));
        }
    grown = std::move(next);
  }
  return grown;
}

// The kind's atoms: the catalogue's list, or for a kind whose atoms vary
// ("N with Cl and H", "C, 4 of H/Cl") every choice the note allows.
std::vector<std::vector<PieceCode>> atom_choices(int kind) {
  const MoleculeKind& m = molecule_catalogue[kind];
  // The note is parsed only when atoms_of_kind gives no fixed list.
  if (auto fixed = atoms_of_kind(kind); !fixed.empty()) return {fixed};
  std::vector<PieceCode> base, choice;
  int free = 0;
  const std::string_view note = m.atoms;
  auto symbols = [](std::string_view list, std::string_view sep) {
    std::vector<PieceCode> found;
    // The bound is <= so that the segment after the last separator is read; a symbol 原子数字変換 maps
    // to 0 is dropped.
    for (std::size_t at = 0; at <= list.size();) {
      std::size_t end = list.find(sep, at);
      if (end == std::string_view::npos) end = list.size();
      if (const int n = 原子数字変換(list.substr(at, end - at))) found.push_back(PieceCode(n));
      at = end + sep.size();
    }
    return found;
  };
  if (const auto with = note.find(" with "); with != std::string_view::npos) {
    base = symbols(note.substr(0, with), ", ");
    choice = symbols(note.substr(with + 6), " and ");
    // With a hypothetical cells of 4, "N with Cl and H" gives base {N}, choice {Cl, H} and free 3.
    free = m.cells - int(base.size());
  } else if (const auto of = note.find(" of "); of != std::string_view::npos) {
    const auto comma = note.rfind(", ", of);
    base = symbols(note.substr(0, comma), ", ");
    // "C, 4 of H/Cl": base is the text before the last ", " ahead of " of ", the count lies
    // between, and the choices follow, split on "/".
    free = std::stoi(std::string(note.substr(comma + 2, of - comma - 2)));
    choice = symbols(note.substr(of + 4), "/");
  } else if (m.cells == cell_count) {  // the whole board of one atom
    const auto space = note.find(' ');
    // The symbol after the first space fills all cell_count cells.
    return {std::vector<PieceCode>(cell_count, PieceCode(原子数字変換(note.substr(space + 1))))};
  }
  std::vector<std::vector<PieceCode>> all;
  // Multisets of `free` atoms from `choice`, as non-decreasing indices.
  std::vector<std::size_t> pick(std::size_t(free), 0);
  // Steps through non-decreasing index lists like an odometer. With free 3 and two choices: 000,
  // 001, 011, 111, then no index can rise and the loop stops. With free 0 the base is pushed once.
  while (!choice.empty()) {
    std::vector<PieceCode> atoms = base;
    for (std::size_t i : pick) atoms.push_back(choice[i]);
    all.push_back(atoms);
    int i = free - 1;
    while (i >= 0 && pick[std::size_t(i)] + 1 == choice.size()) --i;
    if (i < 0) break;
    const std::size_t v = pick[std::size_t(i)] + 1;
    for (std::size_t j = std::size_t(i); j < pick.size(); ++j) pick[j] = v;
  }
  return all;
}

Shape whole_board() {
  Shape s;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) s.push_back({x, y});
  return s;
}

// Shifts the cells home and orders them.
Figure figure_of(std::vector<FigureCell> cells) {
  Figure f;
  // cells must not be empty.
  int min_x = cells[0].x, min_y = cells[0].y;
  for (const FigureCell& c : cells) min_x = std::min(min_x, c.x), min_y = std::min(min_y, c.y);
  for (FigureCell& c : cells) {
    c.x -= min_x, c.y -= min_y;
    f.width = std::max(f.width, c.x + 1);
    f.height = std::max(f.height, c.y + 1);
  }
  // a goes first when its y is larger, or when the y values match and its x is smaller: top row
  // first, then left to right.
  std::sort(cells.begin(), cells.end(),
            [](FigureCell a, FigureCell b) { return std::tie(b.y, a.x) < std::tie(a.y, b.x); });
  f.cells = std::move(cells);
  return f;
}

Figure figure_of(const Shape& shape, const std::vector<PieceCode>& atoms) {
  std::vector<FigureCell> cells;
  for (std::size_t i = 0; i < shape.size(); ++i)
    cells.push_back({shape[i].first, shape[i].second, atoms[i]});
  return figure_of(std::move(cells));
}

}  // namespace

bool forms(int kind, const Figure& figure) {
  std::array<PieceCode, cell_count> codes{};
  for (const FigureCell& c : figure.cells) {
    // Figure coordinates start at 0 and board ones at 1, so the figure sits at the lower left
    // corner.
    if (!on_board(c.x + 1, c.y + 1)) return false;
    codes[std::size_t(cell_index(c.x + 1, c.y + 1))] = c.atom;
  }
  const std::optional<Found> found = 分子検索(AtomGrid(codes.data()), KindSwitches::all());
  if (!found || found->kind != kind) return false;
  std::set<int> taken;
  for (Cell c : found->cells) taken.insert(cell_index(c.x, c.y));
  std::set<int> placed;
  for (const FigureCell& c : figure.cells) placed.insert(cell_index(c.x + 1, c.y + 1));
  // The found cells must equal the placed ones exactly: a molecule using only some of them, or
  // more, rejects the figure.
  return taken == placed;
}

std::vector<Figure> molecule_figures(int kind) {
  std::vector<Figure> figures;
  for (std::vector<PieceCode> atoms : atom_choices(kind)) {
    // Sorting first lets next_permutation visit each distinct arrangement once, even with repeated
    // atoms.
    std::sort(atoms.begin(), atoms.end());
    // The whole board has one shape only; growing it would take long.
    const std::set<Shape> shapes = atoms.size() == cell_count ? std::set<Shape>{whole_board()}
                                                              : shapes_of(int(atoms.size()));
    for (const Shape& s : shapes) {
      std::vector<PieceCode> order = atoms;
      do {
        Figure f = figure_of(s, order);
        if (forms(kind, f)) figures.push_back(std::move(f));
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
  std::sort(figures.begin(), figures.end(), [](const Figure& a, const Figure& b) {
    auto key = [](const Figure& f) {
      std::vector<std::tuple<int, int, int>> cells;
      // Negating y makes higher rows compare first, after size, height and width.
      for (const FigureCell& c : f.cells) cells.push_back({-c.y, c.x, c.atom});
      return std::tuple(f.cells.size(), f.height, f.width, cells);
    };
    return key(a) < key(b);
  });
  return figures;
}

Figure turned(const Figure& figure, int t) {
  std::vector<FigureCell> cells = figure.cells;
  for (FigureCell& c : cells) {
    // Mirroring comes before the swap, so t = 5 is a quarter turn rather than a plain transpose;
    // figure_of moves negative coordinates back home.
    if (t & 1) c.x = -c.x;
    if (t & 2) c.y = -c.y;
    if (t & 4) std::swap(c.x, c.y);
  }
  return figure_of(std::move(cells));
}

Gallery molecule_gallery(int kind) {
  const std::vector<Figure> all = molecule_figures(kind);
  Gallery g{{}, int(all.size()), true};
  std::vector<bool> seen(all.size());
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (seen[i]) continue;
    g.shown.push_back(all[i]);
    for (int t = 0; t < 8; ++t) {
      const Figure f = turned(all[i], t);
      // Images that do not fit the beaker are skipped and do not clear turns_alike.
      if (f.width > columns || f.height > rows) continue;
      // Equality also compares cell order, which is consistent because figure_of sorts every
      // figure.
      const auto same = std::find(all.begin(), all.end(), f);
      if (same == all.end())
        g.turns_alike = false;
      else
        seen[std::size_t(same - all.begin())] = true;
    }
  }
  if (!g.turns_alike) g.shown = all;
  return g;
}

}  // namespace pirukan
