// The walk goes breadth-first like the search and keeps to the same reach
// (the falling list, the diamonds after it, no landing after nothing but
// diamonds is left), but it does not stop at a solution and keeps every
// move, so that the figures of the rating can be read off afterwards.
#include <algorithm>
#include <chrono>

#include "position_table.h"
#include "search.h"
#include "walk.h"

namespace pirukan::solve {

StageGraph Solver::walk() {
  const auto began = std::chrono::steady_clock::now();
  StageGraph g;
  g.positions.push_back(moves_.start());
  PositionTable seen([&g](std::uint32_t n) -> const Position& { return g.positions[n]; });
  {
    bool found = false;
    seen.insert(seen.find(g.positions[0], found), 0);
  }
  // What the walk holds with `positions` and `edges`, and the table of seen
  // positions at `table` bytes; or, once the table is gone, what the
  // rating's figures take after the walk, whichever is more.
  auto bytes = [&](std::size_t positions, std::size_t edges, std::size_t table) {
    return positions * (sizeof(Position) + sizeof(std::uint32_t)) + edges * sizeof(StageGraph::Edge) +
           std::max(table, positions * after_walk_bytes_per_position + edges * after_walk_bytes_per_edge);
  };
  auto finish = [&](std::optional<Verdict> cut) {
    g.cut_short = cut;
    while (g.first_edge.size() <= g.positions.size()) g.first_edge.push_back(std::uint32_t(g.edges.size()));
    g.peak_bytes = std::max(g.peak_bytes, bytes(g.positions.size(), g.edges.size(), seen.bytes()));
    g.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return std::move(g);
  };
  if (play_.over_at_start()) return finish(std::nullopt);  // no move can be made
  const int last_depth = falling_count_ + limits_.diamonds_after_list;
  std::size_t level = 0;
  for (int depth = 0; level < g.positions.size() && depth < last_depth; ++depth) {
    const std::size_t level_end = g.positions.size();
    for (std::size_t i = level; i < level_end; ++i) {
      if (i % 64 == 63 && out_of_time()) return finish(Verdict::time_limit);
      if (i % 64 == 63 && stopped()) return finish(Verdict::stopped);
      g.first_edge.push_back(std::uint32_t(g.edges.size()));
      const Position here = g.positions[i];
      const std::vector<Moves::Converted>& converted = moves_.conversions(here, i > 0);
      // As in the search: nothing but diamonds to come and no key that
      // changes a cell, so no landing after these can meet the goal.
      const bool dead_end = i > 0 && converted.size() == 1 && moves_.codec().only_diamonds_left(here);
      const bool keep = !dead_end && depth + 1 < last_depth;
      bool memory_full = false;
      for (const Moves::Converted& c : converted) {
        moves_.drops(c, [&](Landing landing, std::uint32_t move) {
          std::uint32_t to = landing == Landing::cleared ? StageGraph::cleared
                             : landing == Landing::over  ? StageGraph::over
                                                         : StageGraph::beyond;
          std::size_t slot = 0;
          bool found = true;
          if (landing == Landing::settled && keep) slot = seen.find(moves_.landed(), found);
          // Checked before anything grows, so that the walk stays within
          // its bound.
          const std::size_t need = found ? bytes(g.positions.size(), g.edges.size() + 1, seen.bytes())
                                         : bytes(g.positions.size() + 1, g.edges.size() + 1, seen.bytes_after_growth());
          if (need > limits_.memory_bytes) return memory_full = true;
          g.peak_bytes = std::max(g.peak_bytes, need);
          if (landing == Landing::settled && keep) {
            if (found) {
              to = seen.node(slot);
            } else {
              to = std::uint32_t(g.positions.size());
              g.positions.push_back(moves_.landed());
              seen.insert(slot, to);
            }
          }
          g.edges.push_back({to, move});
          return false;
        }, [&](const Position& child) {
          if (keep) seen.prefetch(child);
        });
        if (memory_full) return finish(Verdict::memory_limit);
      }
    }
    level = level_end;
  }
  return finish(std::nullopt);
}

}  // namespace pirukan::solve
