#include "rating.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <numeric>
#include <set>
#include <unordered_map>

#include "molecules/search.h"
#include "walk.h"

namespace pirukan::solve {
namespace {
constexpr int out_of_reach = std::numeric_limits<int>::max();

bool is_position(const StageGraph& g, std::uint32_t to) { return to < g.size(); }

// The least number of moves from each position to the goal (out_of_reach
// when it cannot be met), breadth-first backwards from the positions that
// have a move meeting it. With `keyless` the moves with conversion keys are
// left out.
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

struct MoveCount {
  int distinct = 0;
  int winning = 0;
};

// The moves of position i as Solver::first_moves counts them. A landing
// whose position the walk did not keep counts as distinct on its own: the
// walk stops keeping them only where no further move can win.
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

// The shortest solutions from position i: through each distinct next
// position one step nearer the goal, or, one step from it, each landing that
// meets it.
std::uint64_t shortest_paths(const StageGraph& g, std::uint32_t i, const std::vector<int>& to_goal,
                             std::unordered_map<std::uint32_t, std::uint64_t>& known) {
  if (const auto it = known.find(i); it != known.end()) return it->second;
  std::uint64_t paths = 0;
  std::vector<std::uint32_t> children;
  for (std::uint32_t k = g.begin(i); k < g.end(i); ++k) {
    const std::uint32_t to = g.edges[k].to;
    if (to_goal[i] == 1) {
      paths += to == StageGraph::cleared;
    } else if (is_position(g, to) && to_goal[to] == to_goal[i] - 1 &&
               std::find(children.begin(), children.end(), to) == children.end()) {
      children.push_back(to);
      paths += shortest_paths(g, to, to_goal, known);
    }
    paths = std::min(paths, shortest_paths_cap);
  }
  known.emplace(i, paths);
  return paths;
}

// Each column the random player can reach is as likely as another; a
// landing that ends the game or one the walk did not keep loses. The moves
// without keys only lead forwards (each takes the next piece of the list or,
// after it, leaves one more diamond on the board), so no such path comes
// back to a position and the chances are found depth-first, children first.
double random_win(const StageGraph& g) {
  constexpr double unknown = -1, in_progress = -2;
  std::vector<double> chance(g.size(), unknown);
  struct Frame {
    std::uint32_t position, next_edge;
  };
  std::vector<Frame> stack{{0, g.begin(0)}};
  chance[0] = in_progress;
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
  return chance[0];
}

// The shortest solution that takes, at each step, the first move in the
// walk's order that stays on a shortest path: one without keys if any.
// Returns the positions it passes and fills in the moves.
std::vector<std::uint32_t> a_shortest_solution(const StageGraph& g, const std::vector<int>& to_goal,
                                               std::vector<std::uint32_t>& moves) {
  std::vector<std::uint32_t> path{0};
  for (std::uint32_t i = 0; to_goal[i] > 0;) {
    for (std::uint32_t k = g.begin(i);; ++k) {
      const StageGraph::Edge& e = g.edges[k];
      if (to_goal[i] == 1 && e.to == StageGraph::cleared) {
        moves.push_back(e.move);
        return path;
      }
      if (is_position(g, e.to) && to_goal[e.to] == to_goal[i] - 1) {
        moves.push_back(e.move);
        path.push_back(i = e.to);
        break;
      }
    }
  }
  return path;
}

// Plays the solution again to see which molecules each landing forms.
void replay(StagePlay& play, const StageGraph& g, const std::vector<std::uint32_t>& path,
            StageRating& r) {
  const PositionCodec codec(play.start());
  std::set<int> kinds;
  for (std::size_t step = 0; step < path.size(); ++step) {
    codec.unpack(g.positions[path[step]], play.game());
    const Move& m = r.solution[step];
    for (int key : m.keys) {
      play.convert(key);
      r.conversion_keys.push_back(key);
    }
    const auto before = play.game().state().molecule_counts;
    play.drop(m.column);
    const auto& after = play.game().state().molecule_counts;
    for (int kind = 0; kind < molecule_kind_count; ++kind)
      if (after[kind] > before[kind]) kinds.insert(kind);
  }
  r.molecules.assign(kinds.begin(), kinds.end());
}
}  // namespace

StageRating rate(StagePlay& play, int falling_count, const Limits& limits) {
  const auto began = std::chrono::steady_clock::now();
  StageRating r;
  r.start_holds_molecule = 分子検索(play.start().state().board, play.start().options().kinds).has_value();
  const StageGraph g = Solver(play, falling_count, limits).walk();
  r.positions = g.size();
  r.peak_bytes = g.peak_bytes;
  auto finish = [&] {
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return r;
  };
  if (g.cut_short) {
    r.verdict = *g.cut_short;
    return finish();
  }
  const std::vector<int> to_goal = moves_to_goal(g, false);
  const MoveCount first = count_moves(g, 0, to_goal);
  r.first_moves = first.distinct;
  r.winning_first_moves = first.winning;
  r.random_win = random_win(g);
  if (to_goal[0] == out_of_reach) return finish();
  r.verdict = Verdict::solved;
  r.least_moves = to_goal[0];
  r.needs_keys = moves_to_goal(g, true)[0] != r.least_moves;
  std::vector<std::uint32_t> moves;
  const std::vector<std::uint32_t> path = a_shortest_solution(g, to_goal, moves);
  for (std::size_t step = 0; step < path.size(); ++step) {
    r.solution.push_back(move_of(moves[step]));
    r.winning_moves_by_step.push_back(count_moves(g, path[step], to_goal).winning);
  }
  std::unordered_map<std::uint32_t, std::uint64_t> known;
  r.shortest_paths = shortest_paths(g, 0, to_goal, known);
  replay(play, g, path, r);
  return finish();
}

}  // namespace pirukan::solve
