#include "graph_figures.h"

#include <algorithm>
#include <numeric>

namespace pirukan::solve {

// Breadth-first backwards from the positions that have a move meeting the
// goal.
std::vector<int> moves_to_goal(const StageGraph& g, bool keyless) {
  const std::size_t n = g.size();
  auto usable = [&](const StageGraph::Edge& e) { return !(keyless && has_keys(e.move)); };
  // The moves into each position, as the positions they come from.
  std::vector<std::uint32_t> first(n + 1, 0);
  for (const StageGraph::Edge& e : g.edges)
    if (is_position(g, e.to) && usable(e)) ++first[e.to + 1];
  std::partial_sum(first.begin(), first.end(), first.begin());
  std::vector<std::uint32_t> from(first[n]);
  std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
  std::vector<int> moves(n, out_of_reach);
  std::vector<std::uint32_t> queue;
  for (std::uint32_t i = 0; i < n; ++i)
    for (std::uint32_t k = g.begin(i); k < g.end(i); ++k) {
      const StageGraph::Edge& e = g.edges[k];
      if (!usable(e)) continue;
      if (is_position(g, e.to)) from[next[e.to]++] = i;
      if (e.to == StageGraph::cleared && moves[i] == out_of_reach) {
        moves[i] = 1;
        queue.push_back(i);
      }
    }
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const std::uint32_t c = queue[q];
    for (std::uint32_t k = first[c]; k < first[c + 1]; ++k)
      if (moves[from[k]] == out_of_reach) {
        moves[from[k]] = moves[c] + 1;
        queue.push_back(from[k]);
      }
  }
  return moves;
}

MoveCount count_moves(const StageGraph& g, std::uint32_t i, const std::vector<int>& to_goal) {
  MoveCount m;
  std::vector<std::uint32_t> children;
  for (std::uint32_t k = g.begin(i); k < g.end(i); ++k) {
    const std::uint32_t to = g.edges[k].to;
    if (is_position(g, to)) {
      if (std::find(children.begin(), children.end(), to) != children.end()) continue;
      children.push_back(to);
    }
    ++m.distinct;
    if (to == StageGraph::cleared || (is_position(g, to) && to_goal[to] != out_of_reach)) ++m.winning;
  }
  return m;
}

// Each column the random player can reach is as likely as another; a
// landing that ends the game or one the walk did not keep loses.
std::vector<double> random_wins(const StageGraph& g, bool every_position) {
  constexpr double unknown = -1, in_progress = -2;
  std::vector<double> chance(g.size(), unknown);
  struct Frame {
    std::uint32_t position, next_edge;
  };
  std::vector<Frame> stack;
  // The moves without keys only lead forwards (each takes the next piece of
  // the list or, after it, leaves one more diamond on the board), so no such
  // path comes back to a position and the chances are found depth-first,
  // children first.
  for (std::uint32_t from = 0; from < (every_position ? g.size() : std::min<std::size_t>(g.size(), 1)); ++from) {
    if (chance[from] != unknown) continue;
    stack.push_back({from, g.begin(from)});
    chance[from] = in_progress;
    while (!stack.empty()) {
      Frame& f = stack.back();
      if (f.next_edge < g.end(f.position)) {
        const StageGraph::Edge e = g.edges[f.next_edge++];
        if (!has_keys(e.move) && is_position(g, e.to) && chance[e.to] == unknown) {
          chance[e.to] = in_progress;
          stack.push_back({e.to, g.begin(e.to)});
        }
        continue;
      }
      double sum = 0;
      int columns_reached = 0;
      for (std::uint32_t k = g.begin(f.position); k < g.end(f.position); ++k) {
        const StageGraph::Edge& e = g.edges[k];
        if (has_keys(e.move)) continue;
        ++columns_reached;
        if (e.to == StageGraph::cleared) sum += 1;
        if (is_position(g, e.to)) sum += std::max(chance[e.to], 0.0);
      }
      chance[f.position] = columns_reached ? sum / columns_reached : 0;
      stack.pop_back();
    }
  }
  for (double& c : chance) c = std::max(c, 0.0);
  return chance;
}

}  // namespace pirukan::solve
