/*
 * Makes a neighbour of a sketch by one random change: a board cell redrawn, an atom slipped into
 * the falling list, or two neighbouring falling pieces swapped.
 */
#include <algorithm>

#include "sources.h"

namespace pirukan::generator {

Sketch mutate(const Sketch& from, std::size_t longest_list, Rng& rng) {
  Sketch s = from;
  // The tag is added once, so repeated mutations do not pile it up.
  if (!s.source.ends_with("+mutation")) s.source += "+mutation";
  std::vector<PieceCode*> cells;
  for (auto& stack : s.stacks)
    for (PieceCode& c : stack) cells.push_back(&c);
  switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
    case 0:
      if (!cells.empty()) {
        PieceCode* c = cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)];
        *c = rng() % 4 == 0 ? diamond_code : random_atom(rng);
        break;
      }
      // An empty board falls through to growing the list.
      [[fallthrough]];
    case 1:
      // The list grows only below both longest_list and the editor's limit; otherwise the swap is
      // tried.
      if (s.falling.size() < std::min(longest_list, std::size_t(most_falling_for_editor))) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, s.falling.size())(rng);
        s.falling.insert(s.falling.begin() + std::ptrdiff_t(at), random_atom(rng));
        break;
      }
      [[fallthrough]];
    default:
      // A list of fewer than two pieces is left unchanged.
      if (s.falling.size() >= 2) {
        const auto at = std::uniform_int_distribution<std::size_t>(0, s.falling.size() - 2)(rng);
        std::swap(s.falling[at], s.falling[at + 1]);
      }
  }
  return s;
}

}  // namespace pirukan::generator
