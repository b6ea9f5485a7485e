/*
 * Rates a stage from a finished walk graph. rate() reads move counts and the random-win chance off
 * the graph, then uses the moves-to-goal figures from moves_to_goal to count shortest paths and
 * pick one shortest solution. That solution is replayed through play to record the keys pressed
 * and the molecule kinds formed. The second rate() runs Solver::walk first and times walk and
 * rating together.
 */
#include "rating.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <unordered_map>

#include "graph_figures.h"
#include "molecules/search.h"

namespace pirukan::solve {
namespace {
// The shortest solutions from position i: through each distinct next
// position one step nearer the goal, or, one step from it, each landing that
// meets it.
std::uint64_t shortest_paths(const StageGraph& g, std::uint32_t i, const std::vector<int>& to_goal,
                             std::unordered_map<std::uint32_t, std::uint64_t>& known) {
  // Memoized by position index, so a position reached along many shortest paths is counted once;
  // recursion ends because each call goes to a position whose to_goal is one lower, down to 1.
  if (const auto it = known.find(i); it != known.end()) return it->second;
  std::uint64_t paths = 0;
  std::vector<std::uint32_t> children;
  for (std::uint32_t k = g.begin(i); k < g.end(i); ++k) {
    const std::uint32_t to = g.edges[k].to;
    // One step from the goal only clearing landings count, each separately, so two moves that both
    // clear add 2.
    if (to_goal[i] == 1) {
      paths += to == StageGraph::cleared;
    } else if (is_position(g, to) && to_goal[to] == to_goal[i] - 1 &&
               std::find(children.begin(), children.end(), to) == children.end()) {
      children.push_back(to);
      paths += shortest_paths(g, to, to_goal, known);
    }
    // Capping after every edge keeps the sum from overflowing: two children each at 1,000,000
    // still give 1,000,000.
    paths = std::min(paths, shortest_paths_cap);
  }
  known.emplace(i, paths);
  return paths;
}

// The shortest solution that takes, at each step, the first move in the
// walk's order that stays on a shortest path: one without keys if any.
// Returns the positions it passes and fills in the moves.
std::vector<std::uint32_t> a_shortest_solution(const StageGraph& g, const std::vector<int>& to_goal,
                                               std::vector<std::uint32_t>& moves) {
  std::vector<std::uint32_t> path{0};
  // The inner loop has no end check: it relies on a finite to_goal[i] having some edge one step
  // nearer, which rate() ensures by returning early when the start is out of reach.
  for (std::uint32_t i = 0; to_goal[i] > 0;) {
    for (std::uint32_t k = g.begin(i);; ++k) {
      const StageGraph::Edge& e = g.edges[k];
      // The clearing move is recorded but no position is added, so path and moves end up the same
      // length and rate() can index both by step.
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
    // Each step restarts from the walk's stored position instead of the state the previous drop
    // left.
    codec.unpack(g.positions[path[step]], play.game());
    const Move& m = r.solution[step];
    for (int key : m.keys) {
      play.convert(key);
      r.conversion_keys.push_back(key);
    }
    // Kinds come from comparing per-kind counters around the drop; the set keeps each kind once,
    // ordered by number.
    const auto before = play.game().state().molecule_counts;
    play.drop(m.column);
    const auto& after = play.game().state().molecule_counts;
    for (int kind = 0; kind < molecule_kind_count; ++kind)
      if (after[kind] > before[kind]) kinds.insert(kind);
  }
  r.molecules.assign(kinds.begin(), kinds.end());
}
}  // namespace

StageRating rate(StagePlay& play, const StageGraph& g) {
  StageRating r;
  // Filled before the cut_short check, so it is set even when the walk stopped early.
  r.start_holds_molecule = 分子検索(play.start().state().board, play.start().options().kinds).has_value();
  r.positions = g.size();
  r.peak_bytes = g.peak_bytes;
  if (g.cut_short) {
    r.verdict = *g.cut_short;
    return r;
  }
  const std::vector<int> to_goal = moves_to_goal(g, false);
  const MoveCount first = count_moves(g, 0, to_goal);
  r.first_moves = first.distinct;
  r.winning_first_moves = first.winning;
  // Computed before the reachability check, so an unsolvable stage still gets its random-win
  // chance.
  r.random_win = random_wins(g, false)[0];
  if (to_goal[0] == out_of_reach) return r;
  r.verdict = Verdict::solved;
  r.least_moves = to_goal[0];
  r.needs_keys = moves_to_goal(g, true)[0] != r.least_moves;
  std::vector<std::uint32_t> moves;
  const std::vector<std::uint32_t> path = a_shortest_solution(g, to_goal, moves);
  for (std::size_t step = 0; step < path.size(); ++step) {
    r.solution.push_back(move_of(moves[step]));
    // path[0] is the start, so the first entry equals winning_first_moves.
    r.winning_moves_by_step.push_back(count_moves(g, path[step], to_goal).winning);
  }
  std::unordered_map<std::uint32_t, std::uint64_t> known;
  r.shortest_paths = shortest_paths(g, 0, to_goal, known);
  replay(play, g, path, r);
  return r;
}

StageRating rate(StagePlay& play, int falling_count, const Limits& limits) {
  const auto began = std::chrono::steady_clock::now();
  // The solver is built and walked here, so seconds covers both the walk and the rating.
  StageRating r = rate(play, Solver(play, falling_count, limits).walk());
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return r;
}

}  // namespace pirukan::solve
