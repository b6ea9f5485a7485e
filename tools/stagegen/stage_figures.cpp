/*
 * Rates a candidate stage in three passes. The solver first finds a least-move solution and counts
 * its first moves. A Walk over packed positions then counts the shortest paths, the random
 * player's win chance and the winning moves at each step of that solution. Last, a replay of the
 * solution from the start gathers the keys it presses and the molecule kinds it forms. Walk drives
 * a single StagePlay and unpacks a position into its game before each try, since every try changes
 * the game. Its memo tables share one entry count and one clock, and passing either throws
 * TooLarge, which rate turns into nullopt.
 */
#include "stage_figures.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "goal.h"
#include "platform/key_codes.h"
#include "sketch.h"
#include "solver/stage_play.h"

namespace pirukan::stagegen {
namespace {
using solve::Landing;
using solve::Position;

struct PositionHash {
  std::size_t operator()(const Position& p) const { return p.hash(); }
};

// Thrown when the walk outgrows its entry count or seconds; it carries nothing.
struct TooLarge {};

// The walk over the positions a stage can reach: what each move leads to,
// the shortest paths from each position and the random player's chance.
class Walk {
 public:
  // began_ starts the clock the seconds limit is measured from.
  Walk(solve::StagePlay& play, std::size_t most, double seconds)
      : play_(play), codec_(play.start()), most_(most), seconds_(seconds), began_(std::chrono::steady_clock::now()) {}

  struct Step {
    Landing landing;
    Position after;  // for a settled landing
  };

  // Every distinct move from p: the board as it is and as the conversion
  // keys leave it (a few keys deep), then each column.
  std::vector<Step> steps(const Position& p, bool with_keys) {
    std::vector<Position> converted{p};
    // converted grows as new boards are found, but only its first six entries (p and five more)
    // are expanded by the keys.
    for (std::size_t i = 0; with_keys && i < converted.size() && i < 1 + 5; ++i)
      for (int key : {vk::f5, vk::f6, vk::f7, vk::f8, vk::f12}) {
        // Unpacked before each key, since the previous convert changed the game.
        codec_.unpack(converted[i], play_.game());
        if (!play_.convert(key)) continue;
        const Position after = codec_.pack(play_.game());
        if (after.same_pieces(converted[i])) continue;  // spent energy only
        // A board reached twice by different keys is kept once.
        if (std::find(converted.begin(), converted.end(), after) == converted.end()) converted.push_back(after);
      }
    std::vector<Step> out;
    for (const Position& c : converted)
      for (int x = 1; x <= columns; ++x) {
        codec_.unpack(c, play_.game());
        const Landing l = play_.drop(x);
        if (l == Landing::unreachable) continue;
        const Position after = l == Landing::settled ? codec_.pack(play_.game()) : Position{};
        // Only settled landings are folded by the position they leave; each cleared landing is
        // kept, so two ways to clear count as two steps.
        if (l == Landing::settled &&
            std::any_of(out.begin(), out.end(), [&](const Step& s) { return s.landing == l && s.after == after; }))
          continue;
        out.push_back({l, after});
      }
    return out;
  }

  long long paths(const Position& p, int moves_left) {
    // Counts move sequences of at most moves_left moves that end in a clear: a clear counts 1, a
    // settle counts the paths from its position with one move fewer, any other landing 0.
    if (moves_left == 0) return 0;
    if (paths_.size() <= std::size_t(moves_left)) paths_.resize(std::size_t(moves_left) + 1);
    auto& known = paths_[std::size_t(moves_left)];
    if (auto it = known.find(p); it != known.end()) return it->second;
    long long n = 0;
    for (const Step& s : steps(p, true))
      n += s.landing == Landing::cleared ? 1 : s.landing == Landing::settled ? paths(s.after, moves_left - 1) : 0;
    // Indexes paths_ again rather than using `known`, since the recursive calls above may resize
    // paths_ and leave that reference dangling.
    remember(paths_[std::size_t(moves_left)], p, n);
    return n;
  }

  // The win chance of a player dropping in a uniformly random reachable column with no keys: a
  // clear counts 1, a settle the chance from the next position, any other reachable landing 0.
  double random_win(const Position& p, int drops_left) {
    if (drops_left == 0) return 0;
    if (auto it = chance_.find(p); it != chance_.end()) return it->second;
    int reachable = 0;
    double sum = 0;
    for (int x = 1; x <= columns; ++x) {
      codec_.unpack(p, play_.game());
      const Landing l = play_.drop(x);
      if (l == Landing::unreachable) continue;
      ++reachable;
      if (l == Landing::cleared) sum += 1;
      if (l == Landing::settled) sum += random_win(codec_.pack(play_.game()), drops_left - 1);
    }
    // With no reachable column the chance is 0; e.g. five reachable columns of which one clears
    // and the rest lose give 0.2.
    const double chance = reachable ? sum / reachable : 0;
    remember(chance_, p, chance);
    return chance;
  }

  Position start() { return codec_.pack(play_.start()); }
  solve::PositionCodec& codec() { return codec_; }

 private:
  template <class Map, class Value>
  void remember(Map& m, const Position& p, Value v) {
    // Every stored entry counts against most_; the clock is read only on every 256th entry, so
    // most insertions make no clock call.
    if (++remembered_ > most_) throw TooLarge{};
    if (seconds_ > 0 && remembered_ % 256 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count() > seconds_)
      throw TooLarge{};
    m.emplace(p, v);
  }
  solve::StagePlay& play_;
  solve::PositionCodec codec_;
  std::size_t most_;
  double seconds_;  // 0: no limit
  std::chrono::steady_clock::time_point began_;
  std::size_t remembered_ = 0;
  // By the moves left: a position counts its paths for each budget apart.
  std::vector<std::unordered_map<Position, long long, PositionHash>> paths_;
  std::unordered_map<Position, double, PositionHash> chance_;
};
}  // namespace

std::optional<StageFigures> rate(const StageRecord& stage, const solve::Limits& limits, std::size_t most_walked) {
  solve::StagePlay play(stage, std::nullopt);
  solve::Solver solver(play, stage.falling_count(), limits);
  const solve::Result r = solver.solve();
  // Any verdict other than solved gives nothing.
  if (r.verdict != solve::Verdict::solved) return std::nullopt;
  StageFigures f;
  f.solution = r.solution;
  f.least_moves = int(r.solution.size());
  f.positions = r.positions;
  f.seconds = r.seconds;
  const solve::FirstMoves first = solver.first_moves();
  // A first-move count that was cut short also gives nothing.
  if (first.cut_short) return std::nullopt;
  f.first_moves = first.distinct;
  f.winning_first_moves = first.winning;
  f.start_molecule = first_molecule(play.start().board).has_value();
  try {
    Walk walk(play, most_walked, limits.seconds);
    Position here = walk.start();
    // The budget is the least moves, so this counts the solutions of exactly that length.
    f.shortest_paths = walk.paths(here, f.least_moves);
    // The random player gets one drop per falling piece.
    f.random_win = walk.random_win(here, stage.falling_count());
    // Along the solution: how many moves at each step still win in time.
    for (int i = 0; i < f.least_moves; ++i) {
      int winning = 0;
      for (const auto& s : walk.steps(here, true))
        winning += s.landing == Landing::cleared || (s.landing == Landing::settled && walk.paths(s.after, f.least_moves - i - 1) > 0);
      f.winning_per_step.push_back(winning);
      // Stops before applying the last move, as no step after it is counted.
      if (i + 1 == f.least_moves) break;
      walk.codec().unpack(here, play.game());
      // Move i is replayed as the solver gave it: its keys, then its drop.
      for (int key : r.solution[std::size_t(i)].keys) play.convert(key);
      play.drop(r.solution[std::size_t(i)].column);
      here = walk.codec().pack(play.game());
    }
  } catch (const TooLarge&) {
    return std::nullopt;
  }
  // The molecules of the solution, from the game's own counts.
  {
    // Reset to the start, since the walk left the game changed.
    play.game() = play.start();
    // Counts copied before the replay, to compare with those after it.
    const auto before = play.game().molecule_counts;
    for (const solve::Move& m : r.solution) {
      for (int key : m.keys) play.convert(key);
      f.keys_used += int(m.keys.size());
      play.drop(m.column);
    }
    for (int k = 0; k < molecule_kind_count; ++k)
      if (play.game().molecule_counts[k] > before[k]) f.molecules.push_back(k);
  }
  return f;
}

}  // namespace pirukan::stagegen
