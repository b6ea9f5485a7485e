#include <algorithm>

#include "sources.h"

namespace pirukan::generator {
namespace {
bool stable(const Sketch& s) { return !first_molecule(board_of(s)); }

using Grid = std::array<std::array<PieceCode, rows + 1>, columns + 1>;  // [x][y], 0 unused

// The figure's atoms grown cell by cell from a random seat, each next to one
// placed before, on filler of random heights; then filler under every
// figure cell so that nothing floats.
std::optional<Sketch> grown_figure(const Goal& goal, int pieces, Rng& rng) {
  std::vector<PieceCode> atoms = atoms_of_kind(goal.target);
  if (atoms.empty()) return std::nullopt;
  std::shuffle(atoms.begin(), atoms.end(), rng);
  std::array<int, columns + 1> base{};
  Grid grid{};
  // Longer lists need more filler to come off.
  const int tallest_base = std::clamp(1 + pieces / 3, 2, 4);
  for (int x = 1; x <= columns; ++x) base[x] = std::uniform_int_distribution<int>(0, tallest_base)(rng);
  std::vector<std::pair<int, int>> placed;
  auto free_cell = [&](int x, int y) { return x >= 1 && x <= columns && y > base[x] && y <= column_room(x) && grid[x][y] == 0; };
  {
    const int x = std::uniform_int_distribution<int>(1, columns)(rng);
    placed.push_back({x, base[x] + 1});
    grid[x][base[x] + 1] = atoms[0];
  }
  for (std::size_t i = 1; i < atoms.size(); ++i) {
    bool seated = false;
    for (int tries = 0; tries < 40 && !seated; ++tries) {
      const auto [px, py] = placed[std::uniform_int_distribution<std::size_t>(0, placed.size() - 1)(rng)];
      static constexpr std::array<std::pair<int, int>, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
      const auto [dx, dy] = sides[std::uniform_int_distribution<int>(0, 3)(rng)];
      if (!free_cell(px + dx, py + dy)) continue;
      grid[px + dx][py + dy] = atoms[i];
      placed.push_back({px + dx, py + dy});
      seated = true;
    }
    if (!seated) return std::nullopt;
  }
  Sketch s;
  s.goal = goal;
  s.source = "backward";
  for (int x = 1; x <= columns; ++x) {
    int top = 0;
    for (int y = 1; y <= rows; ++y)
      if (grid[x][y] != 0) top = y;
    top = std::max(top, base[x]);
    for (int y = 1; y <= top; ++y) s.stacks[x - 1].push_back(grid[x][y] != 0 ? grid[x][y] : filler_piece(rng));
  }
  return s;
}

// Takes `pieces` atoms off the column tops of a board holding the goal's
// figure, as backward() says.
std::optional<Sketch> take_off(Sketch s, int pieces, Rng& rng) {
  const std::optional<Found> found = first_molecule(board_of(s));
  // A chain or a clear may begin with any molecule; the proof decides.
  if (!found || (s.goal.type == GoalType::molecule && found->kind != s.goal.target)) return std::nullopt;
  std::vector<PieceCode> taken;
  std::vector<int> order{1, 2, 3, 4, 5};
  for (int k = 0; k < pieces; ++k) {
    std::shuffle(order.begin(), order.end(), rng);
    bool took = false;
    for (int x : order) {
      auto& stack = s.stacks[x - 1];
      if (stack.empty()) continue;
      // The completing atom is one of the figure's: the cells the rules
      // found hold it.
      if (k == 0 && std::find(found->cells.begin(), found->cells.end(), Cell{x, int(stack.size())}) == found->cells.end())
        continue;
      const PieceCode top = stack.back();
      stack.pop_back();
      if (stable(s)) {
        taken.push_back(top);
        took = true;
        break;
      }
      stack.push_back(top);
    }
    if (!took) return std::nullopt;
  }
  s.falling.assign(taken.rbegin(), taken.rend());
  return s;
}
}  // namespace

int column_room(int x) { return x == 3 ? tallest_middle : tallest_side; }

PieceCode filler_piece(Rng& rng) {
  // Diamonds take part in no molecule, so they settle a board; atoms make
  // the decoys a player has to see through.
  static constexpr std::array<PieceCode, 10> drawn{diamond_code, diamond_code, diamond_code, 1, 2, 3, 4, 5, 6, 3};
  return drawn[std::uniform_int_distribution<std::size_t>(0, drawn.size() - 1)(rng)];
}

std::optional<Sketch> backward(const Goal& goal, int pieces, Rng& rng) {
  if (goal.type != GoalType::molecule) return std::nullopt;
  std::optional<Sketch> s = grown_figure(goal, pieces, rng);
  if (!s) return std::nullopt;
  return take_off(*s, pieces, rng);
}

std::optional<Sketch> one_more_taken(const Sketch& from, Rng& rng) {
  if (from.falling.size() >= std::size_t(most_falling_for_editor)) return std::nullopt;
  Sketch s = from;
  std::vector<int> order{1, 2, 3, 4, 5};
  std::shuffle(order.begin(), order.end(), rng);
  for (int x : order) {
    auto& stack = s.stacks[x - 1];
    // A diamond first would go to most columns alike.
    if (stack.empty() || stack.back() == diamond_code) continue;
    const PieceCode top = stack.back();
    stack.pop_back();
    if (stable(s)) {
      s.falling.insert(s.falling.begin(), top);
      if (!s.source.ends_with("+one more")) s.source += "+one more";
      return s;
    }
    stack.push_back(top);
  }
  return std::nullopt;
}

std::optional<Sketch> backward_from(const Sketch& finished, int pieces, Rng& rng) {
  const std::optional<Found> found = first_molecule(board_of(finished));
  if (!found) return std::nullopt;
  const auto in_figure = [&](int x, int y) {
    return std::find(found->cells.begin(), found->cells.end(), Cell{x, y}) != found->cells.end();
  };
  Sketch s = finished;
  s.source = "backward from a figure";
  // For a chain or a clear the cells around the first molecule are the
  // figure too: the molecules its vanishing makes, the board it empties.
  const bool redraw = s.goal.type == GoalType::molecule;
  for (int x = 1; x <= columns; ++x) {
    auto& stack = s.stacks[x - 1];
    for (std::size_t y = 0; y < stack.size(); ++y)
      if (redraw && !in_figure(x, int(y) + 1) && rng() % 2 == 0) stack[y] = filler_piece(rng);
    // More filler on the columns the figure does not top, so that longer
    // lists can be taken off; none where it would have to be cleared.
    if (s.goal.type != GoalType::clear && (stack.empty() || !in_figure(x, int(stack.size()))))
      for (int extra = std::uniform_int_distribution<int>(0, 2)(rng); extra > 0 && int(stack.size()) < column_room(x); --extra)
        stack.push_back(filler_piece(rng));
  }
  return take_off(s, pieces, rng);
}

}  // namespace pirukan::generator
