/*
 * Breadth-first search over packed positions: search() expands nodes level by level, taking each
 * conversion result and each column drop from Moves and keeping every new position in a deque
 * indexed by a PositionTable. A node holds its parent index and packed move, so a solution is
 * rebuilt by following parents back to the root. The first clearing landing found is a shortest
 * solution because levels are expanded in order; time, stop flag, memory and depth also end the
 * search. first_moves() runs search() from each distinct child of the start, sharing the solver's
 * start time.
 */
#include "search.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "position_table.h"

namespace pirukan::solve {
namespace {
// Marks the root, whose move is never part of a solution.
constexpr std::uint32_t no_parent = std::numeric_limits<std::uint32_t>::max();
}  // namespace

Solver::Solver(StagePlay& play, int falling_count, const Limits& limits)
    : play_(play),
      moves_(play),
      falling_count_(falling_count),
      limits_(limits),
      started_(std::chrono::steady_clock::now()) {}

bool Solver::out_of_time() const {
  // Zero or a negative value means no time limit.
  if (limits_.seconds <= 0) return false;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
  return spent.count() > limits_.seconds;
}

Result Solver::search(const Position& from, int depth) {
  const auto began = std::chrono::steady_clock::now();
  Result result;
  if (play_.over_at_start()) return result;  // no move can be made
  // The table's lookup returns references into nodes while nodes are appended; a deque does not
  // move its existing elements when it grows.
  std::deque<Node> nodes{{from, no_parent, 0}};
  PositionTable seen([&nodes](std::uint32_t n) -> const Position& { return nodes[n].position; });
  {
    bool found = false;
    seen.insert(seen.find(from, found), 0);
  }
  // Depth counts landings from the stage's start: with 30 pieces in the list and 8 diamonds
  // allowed, nothing past landing 38 is stored.
  const int last_depth = falling_count_ + limits_.diamonds_after_list;
  auto finish = [&](Verdict v) {
    result.verdict = v;
    result.positions = nodes.size();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
  };
  // Too few of an atom that nothing makes: no move can meet the goal.
  if (moves_.hopeless(from)) return finish(Verdict::no_solution);
  std::size_t expanded = 0;
  // level marks the first node of the current level; each pass expands only the nodes present when
  // it began.
  for (std::size_t level = 0; level < nodes.size() && depth < last_depth; ++depth) {
    const std::size_t level_end = nodes.size();
    for (std::size_t i = level; i < level_end; ++i) {
      // The clock and the stop flag are read only once every 64 expansions.
      if (++expanded % 64 == 0) {
        if (out_of_time()) return finish(Verdict::time_limit);
        if (stopped()) return finish(Verdict::stopped);
      }
      const Position here = nodes[i].position;
      // The root is not marked settled, since its board may still hold a molecule.
      const std::vector<Moves::Converted>& converted = moves_.conversions(here, i > 0);
      // Only diamonds to come and no key that changes a cell: every later
      // landing leaves the board as it is, so only these landings can meet
      // the goal (the stage's first position may still hold a molecule).
      const bool dead_end = i > 0 && converted.size() == 1 && moves_.codec().only_diamonds_left(here);
      // When false, children are not stored: either the depth bound is reached or no later landing
      // can change the board.
      const bool keep = !dead_end && depth + 1 < last_depth;
      bool memory_full = false;
      std::uint32_t cleared_by = 0;
      for (const Moves::Converted& c : converted) {
        const bool stop = moves_.drops(c, [&](Landing landing, std::uint32_t move) {
          if (landing == Landing::cleared) {
            cleared_by = move;
            return true;
          }
          if (landing != Landing::settled) return false;
          if (!keep) {
            // Only a cut made by depth marks depth_bound; a dead end does not.
            result.depth_bound = result.depth_bound || !dead_end;
            return false;
          }
          const Position& child = moves_.landed();
          if (moves_.hopeless(child)) return false;
          bool found = false;
          const std::size_t slot = seen.find(child, found);
          if (found) return false;
          // Counts the new node plus the table at its largest, old and doubled slots together, so
          // a growth cannot pass the limit.
          if ((nodes.size() + 1) * sizeof(Node) + seen.bytes_after_growth() > limits_.memory_bytes) {
            memory_full = true;
            return true;
          }
          nodes.push_back({child, std::uint32_t(i), move});
          seen.insert(slot, std::uint32_t(nodes.size() - 1));
          return false;
        }, [&](const Position& child) {
          if (keep) seen.prefetch(child);
        });
        if (memory_full) return finish(Verdict::memory_limit);
        if (stop) {
          // Walks back from the expanding node to the root, skipping the root's own move.
          for (std::uint32_t n = std::uint32_t(i); n != no_parent; n = nodes[n].parent)
            if (nodes[n].parent != no_parent) result.solution.push_back(move_of(nodes[n].move));
          std::reverse(result.solution.begin(), result.solution.end());
          // The clearing move comes after the reversed path, as the last move.
          result.solution.push_back(move_of(cleared_by));
          return finish(Verdict::solved);
        }
      }
    }
    level = level_end;
  }
  return finish(Verdict::no_solution);
}

Result Solver::solve() { return search(moves_.start(), 0); }

// Starting depth is the landings already made, so the depth bound still counts from the stage's
// start.
Result Solver::solve_from(const PlayState& now) { return search(moves_.codec().pack(now), now.landings); }

FirstMoves Solver::first_moves() {
  FirstMoves figures;
  if (play_.over_at_start()) return figures;
  std::vector<Position> children;
  std::vector<Position> distinct;
  for (const Moves::Converted& c : moves_.conversions(moves_.start(), false))
    moves_.drops(c, [&](Landing landing, std::uint32_t) {
      if (landing == Landing::settled) {
        const Position child = moves_.landed();
        if (std::find(distinct.begin(), distinct.end(), child) != distinct.end()) return false;
        distinct.push_back(child);
        children.push_back(child);
      }
      // Every landing that is not a duplicate settled position counts, including ones that clear
      // or end the game.
      ++figures.distinct;
      if (landing == Landing::cleared) ++figures.winning;
      return false;
    });
  for (const Position& child : children) {
    // Depth 1, since one landing has been made.
    const Result r = search(child, 1);
    // A child cut short by a limit counts as neither winning nor lost; the last such limit is
    // kept.
    if (r.verdict == Verdict::solved)
      ++figures.winning;
    else if (r.verdict != Verdict::no_solution)
      figures.cut_short = r.verdict;
  }
  return figures;
}

}  // namespace pirukan::solve
