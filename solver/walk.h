#pragma once
// Every position of a quota stage within the search's reach, found
// breadth-first from the start, with every move from each: the whole graph
// that the search sees only up to its first solution. The rating reads its
// figures from it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "position.h"
#include "search.h"

namespace pirukan::solve {

// What the rating's figures take after the walk, at the most, for each
// position and each move of the graph (rating.cpp: the moves to the goal,
// kept, beside a second count with the moves into each position; the
// random player's chances take less).
inline constexpr std::size_t after_walk_bytes_per_position = 20;
inline constexpr std::size_t after_walk_bytes_per_edge = 4;

struct StageGraph {
  // Where a move leads when not to a position of the graph: the goal is
  // met, the game is over, or the board settles where the search does not
  // go on (past the diamonds after the list, or nothing but diamonds left).
  static constexpr std::uint32_t cleared = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::uint32_t over = cleared - 1;
  static constexpr std::uint32_t beyond = cleared - 2;
  struct Edge {
    std::uint32_t to;    // a position's index, or one of the three above
    std::uint32_t move;  // packed (moves.h)
  };

  std::deque<Position> positions;  // [0] the start, then in the order found
  // The moves of position i are edges[first_edge[i] .. first_edge[i + 1]),
  // in the order tried: without keys first, then columns from the left.
  std::vector<std::uint32_t> first_edge;
  std::deque<Edge> edges;
  std::optional<Verdict> cut_short;  // a limit stopped the walk
  double seconds = 0;
  std::size_t peak_bytes = 0;  // the positions, their table and the moves, or the rating's work after them

  std::size_t size() const { return positions.size(); }
  std::uint32_t begin(std::size_t i) const { return first_edge[i]; }
  std::uint32_t end(std::size_t i) const { return first_edge[i + 1]; }
};

}  // namespace pirukan::solve
