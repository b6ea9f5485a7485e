#include "search.h"

#include <algorithm>
#include <array>
#include <deque>
#include <limits>

#include "platform/key_codes.h"

namespace pirukan::solve {
namespace {
constexpr std::array<int, 5> conversion_keys{vk::f5, vk::f6, vk::f7, vk::f8, vk::f12};
// A move packs its column into 3 bits and then each key into 3 more; eight
// keys are more than any useful sequence (each key is useful once unless an
// earlier one makes its atom anew).
constexpr int most_keys = 8;
constexpr std::uint32_t no_parent = std::numeric_limits<std::uint32_t>::max();

std::uint32_t with_key(std::uint32_t move, int keys, int key) {
  const auto code = std::uint32_t(std::find(conversion_keys.begin(), conversion_keys.end(), key) -
                                  conversion_keys.begin() + 1);
  return move | code << (3 + 3 * keys);
}

std::uint32_t with_column(std::uint32_t move, int x) { return (move & ~7u) | std::uint32_t(x); }

Move unpack_move(std::uint32_t move) {
  Move m;
  m.column = int(move & 7);
  for (int k = 0; k < most_keys; ++k)
    if (const std::uint32_t code = move >> (3 + 3 * k) & 7) m.keys.push_back(conversion_keys[code - 1]);
  return m;
}
}  // namespace

// Open addressing over the indices of the nodes, so that a seen position
// costs its node and a few bytes of table.
class Solver::Table {
 public:
  explicit Table(const std::deque<Node>& nodes) : nodes_(nodes), slots_(1024, empty) {}

  // The index of the node holding p, or the slot where it would go.
  std::size_t find(const Position& p, bool& found) const {
    std::size_t i = p.hash() & (slots_.size() - 1);
    for (;; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == empty) {
        found = false;
        return i;
      }
      if (nodes_[slots_[i]].position == p) {
        found = true;
        return i;
      }
    }
  }
  // Records the node just added at the slot find() gave.
  void insert(std::size_t slot, std::uint32_t node) {
    slots_[slot] = node;
    if (++used_ * 2 > slots_.size()) grow();
  }
  std::size_t bytes_after_growth() const {
    return (used_ + 1) * 2 > slots_.size() ? 3 * slots_.size() * sizeof(std::uint32_t)
                                           : slots_.size() * sizeof(std::uint32_t);
  }

 private:
  static constexpr std::uint32_t empty = no_parent;
  void grow() {
    std::vector<std::uint32_t> old(slots_.size() * 2, empty);
    old.swap(slots_);
    for (std::uint32_t node : old)
      if (node != empty) {
        bool found = false;
        slots_[find(nodes_[node].position, found)] = node;
      }
  }
  const std::deque<Node>& nodes_;
  std::vector<std::uint32_t> slots_;
  std::size_t used_ = 0;
};

Solver::Solver(StagePlay& play, int falling_count, const Limits& limits)
    : play_(play),
      codec_(play.start()),
      falling_count_(falling_count),
      limits_(limits),
      started_(std::chrono::steady_clock::now()) {}

bool Solver::out_of_time() const {
  if (limits_.seconds <= 0) return false;
  const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started_;
  return spent.count() > limits_.seconds;
}

Position Solver::start_position() { return codec_.pack(play_.start()); }

std::vector<Solver::Converted> Solver::conversions(const Position& p) {
  std::vector<Converted> found{{p, 0, 0}};
  for (std::size_t i = 0; i < found.size(); ++i) {
    codec_.unpack(found[i].position, play_.game());
    if (found[i].keys == most_keys) continue;
    for (int key : conversion_keys) {
      if (!play_.convert(key)) continue;  // refused: nothing changed
      const Position after = codec_.pack(play_.game());
      // A key that changes no atom only spends energy.
      const bool changed = !after.same_pieces(found[i].position);
      if (changed && std::none_of(found.begin(), found.end(),
                                  [&](const Converted& c) { return c.position == after; }))
        found.push_back({after, with_key(found[i].move, found[i].keys, key), found[i].keys + 1});
      codec_.unpack(found[i].position, play_.game());
    }
  }
  return found;
}

template <class Visit>
bool Solver::drops(const Converted& c, Visit visit) {
  for (int x = 1; x <= columns; ++x) {
    codec_.unpack(c.position, play_.game());
    const Landing landing = play_.drop(x);
    if (landing != Landing::unreachable && visit(landing, with_column(c.move, x))) return true;
  }
  return false;
}

Result Solver::search(const Position& from, int depth) {
  const auto began = std::chrono::steady_clock::now();
  Result result;
  if (play_.over_at_start()) return result;  // no move can be made
  std::deque<Node> nodes{{from, no_parent, 0}};
  Table seen(nodes);
  {
    bool found = false;
    seen.insert(seen.find(from, found), 0);
  }
  const int last_depth = falling_count_ + limits_.diamonds_after_list;
  auto finish = [&](Verdict v) {
    result.verdict = v;
    result.positions = nodes.size();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return result;
  };
  std::size_t expanded = 0;
  for (std::size_t level = 0; level < nodes.size() && depth < last_depth; ++depth) {
    const std::size_t level_end = nodes.size();
    for (std::size_t i = level; i < level_end; ++i) {
      if (++expanded % 64 == 0) {
        if (out_of_time()) return finish(Verdict::time_limit);
        if (stopped()) return finish(Verdict::stopped);
      }
      const Position here = nodes[i].position;
      const std::vector<Converted> converted = conversions(here);
      // Only diamonds to come and no key that changes a cell: every later
      // landing leaves the board as it is, so only these landings can meet
      // the goal (the stage's first position may still hold a molecule).
      const bool dead_end = i > 0 && converted.size() == 1 && codec_.only_diamonds_left(here);
      const bool keep = !dead_end && depth + 1 < last_depth;
      bool memory_full = false;
      std::uint32_t cleared_by = 0;
      for (const Converted& c : converted) {
        const bool stop = drops(c, [&](Landing landing, std::uint32_t move) {
          if (landing == Landing::cleared) {
            cleared_by = move;
            return true;
          }
          if (landing != Landing::settled || !keep) return false;
          const Position child = codec_.pack(play_.game());
          bool found = false;
          const std::size_t slot = seen.find(child, found);
          if (found) return false;
          if ((nodes.size() + 1) * sizeof(Node) + seen.bytes_after_growth() > limits_.memory_bytes) {
            memory_full = true;
            return true;
          }
          nodes.push_back({child, std::uint32_t(i), move});
          seen.insert(slot, std::uint32_t(nodes.size() - 1));
          return false;
        });
        if (memory_full) return finish(Verdict::memory_limit);
        if (stop) {
          for (std::uint32_t n = std::uint32_t(i); n != no_parent; n = nodes[n].parent)
            if (nodes[n].parent != no_parent) result.solution.push_back(unpack_move(nodes[n].move));
          std::reverse(result.solution.begin(), result.solution.end());
          result.solution.push_back(unpack_move(cleared_by));
          return finish(Verdict::solved);
        }
      }
    }
    level = level_end;
  }
  return finish(Verdict::no_solution);
}

Result Solver::solve() { return search(start_position(), 0); }

Result Solver::solve_from(const PlayState& now) { return search(codec_.pack(now), now.landings); }

FirstMoves Solver::first_moves() {
  FirstMoves figures;
  if (play_.over_at_start()) return figures;
  std::vector<Position> children;
  std::vector<Position> distinct;
  for (const Converted& c : conversions(start_position()))
    drops(c, [&](Landing landing, std::uint32_t) {
      if (landing == Landing::settled) {
        const Position child = codec_.pack(play_.game());
        if (std::find(distinct.begin(), distinct.end(), child) != distinct.end()) return false;
        distinct.push_back(child);
        children.push_back(child);
      }
      ++figures.distinct;
      if (landing == Landing::cleared) ++figures.winning;
      return false;
    });
  for (const Position& child : children) {
    const Result r = search(child, 1);
    if (r.verdict == Verdict::solved)
      ++figures.winning;
    else if (r.verdict != Verdict::no_solution)
      figures.cut_short = r.verdict;
  }
  return figures;
}

}  // namespace pirukan::solve
