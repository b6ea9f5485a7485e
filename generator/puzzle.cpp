#include "puzzle.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "molecules/catalogue.h"
#include "playouts.h"
#include "solver/walk.h"
#include "sources.h"
#include "stages_within.h"

namespace pirukan::generator {
namespace {
// The walk's tables stay under this for each level: making a puzzle stays
// well under 256 MiB, and a candidate whose walk is far larger than the
// level's puzzles need (long lists with much hydrogen open the conversion
// keys and millions of positions) is dropped within a fraction of a second
// instead of seconds, the same way on every machine.
std::size_t rating_memory(Level level) {
  constexpr std::size_t mib = std::size_t(1) << 20;
  switch (level) {
    case Level::easy:
    case Level::normal: return 16 * mib;
    case Level::hard: return 32 * mib;
    case Level::master: return 96 * mib;
  }
  return 16 * mib;
}
// The candidates kept for mutation, nearest the promises first.
constexpr std::size_t pool_size = 8;

// The molecules a goal is drawn from: three to five fixed atoms, enough for
// a figure worth building and few enough for a quick walk (the larger ones
// often need a conversion key to be finished at all). Water is left to those
// who ask for it: its figure finishes in too many ways, and no 難しい water
// puzzle came within a minute.
bool drawable_molecule(int kind) {
  const std::size_t atoms = atoms_of_kind(kind).size();
  return atoms >= 3 && atoms <= 5 && kind != kind::水素核融合 && kind != kind::水;
}

Goal goal_of(const PuzzleGoal& asked, Rng& rng) {
  GoalType type = asked.type;
  if (type == GoalType::none) {
    static constexpr std::array<GoalType, 3> kinds{GoalType::molecule, GoalType::chain, GoalType::clear};
    type = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(rng)];
    if (type != GoalType::clear) return goal_of(PuzzleGoal{type, -1}, rng);
  }
  switch (type) {
    case GoalType::molecule: {
      int kind = asked.target;
      if (asked.type == GoalType::none || kind < 0) {
        std::vector<int> kinds;
        for (int k = 0; k < molecule_kind_count; ++k)
          if (drawable_molecule(k)) kinds.push_back(k);
        kind = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(rng)];
      }
      if (kind >= molecule_kind_count || atoms_of_kind(kind).empty())
        throw std::invalid_argument("no puzzle is made for molecule kind " + std::to_string(kind));
      return Goal{GoalType::molecule, kind, std::string(molecule_catalogue[kind].initial_name)};
    }
    case GoalType::chain: {
      int links = asked.target;
      if (asked.type == GoalType::none || links < 0) links = std::uniform_int_distribution<int>(2, most_chain_links)(rng);
      if (links < 2 || links > most_chain_links)
        throw std::invalid_argument("no puzzle is made for a chain of " + std::to_string(links));
      return Goal{GoalType::chain, links, "chain" + std::to_string(links)};
    }
    case GoalType::clear: return Goal{GoalType::clear, 0, "clear"};
    default: throw std::invalid_argument("no puzzle is made for this goal");
  }
}

struct Candidate {
  Sketch sketch;
  solve::StageRating rating;
};

// How far a rated candidate is from the promises, nearest first: the band
// of moves, then the winning first moves over the promise, then the random
// player's chance.
auto distance(const solve::StageRating& r, const Filters& f) {
  const int off_band = std::max({0, f.moves.least - r.least_moves, r.least_moves - f.moves.most});
  return std::tuple(off_band, std::max(0, r.winning_first_moves - f.max_first), r.random_win);
}

std::string comment_of(const solve::StageRating& r) {
  const std::string moves = "最短" + std::to_string(r.least_moves) + "手";
  return r.winning_first_moves == 1 ? moves + "、ヒント：勝てる最初の一手は一つだけです。" : moves + "です。";
}

class Making {
 public:
  // An order no goal can be drawn for is refused at once.
  Making(const PuzzleOrder& order, const std::atomic<bool>& stop)
      : level_(order.level), promises_(promises_of(order.level)), rng_(order.seed), asked_(order.goal), stop_(stop) {
    goal_of(asked_, rng_);
  }

  MadePuzzle run(const Progress& progress, std::uint64_t seed) {
    MadePuzzle made;
    made.seed = seed;
    for (; !stop_.load(std::memory_order_relaxed); ++drawn_) {
      const std::optional<Sketch> s = next();
      if (progress) progress(PuzzleProgress{drawn_, rated_});
      if (!s || s->falling.size() < std::size_t(promises_.moves.least) || first_molecule(board_of(*s))) continue;
      // A diamond first takes part in no molecule: it can go to most
      // columns and the stage goes on alike, so nearly every such candidate
      // has more than one winning first move.
      if (promises_.max_first == 1 && s->falling.front() == diamond_code) continue;
      const StageRecord record = record_of(*s);
      if (!first_time(*s) || plainly_easy(record, promises_, rng_)) continue;
      std::vector<Sketch> within;
      if (const std::optional<solve::StageRating> r = rated_here(*s, record, within)) {
        if (passes(*r, promises_)) return made_of(record, *r, made);
        keep(Candidate{*s, *r});
      }
      // The stages inside the walk just made come with figures that keep
      // the promises; the solver's own rating of each still decides.
      for (const Sketch& w : within) {
        if (stop_.load(std::memory_order_relaxed)) break;
        if (!first_time(w)) continue;
        ++rated_;
        const StageRecord inner = record_of(w);
        const std::optional<solve::StageRating> r = rated(inner, limits());
        if (!r) continue;
        if (passes(*r, promises_)) return made_of(inner, *r, made);
        keep(Candidate{w, *r});
      }
    }
    made.drawn = drawn_;
    made.stopped = true;
    return made;
  }

 private:
  // Half the draws, once there are some, mutate one of the candidates
  // nearest the promises; the others build a new one from the goal.
  std::optional<Sketch> next() {
    const Range band = promises_.moves;
    if (!pool_.empty() && rng_() % 2 == 0) {
      const Candidate& c = pool_[std::uniform_int_distribution<std::size_t>(0, pool_.size() - 1)(rng_)];
      // One that a move more would bring into the band, or whose many
      // winning first moves a forced move before them would leave one.
      if (c.rating.least_moves < band.most && rng_() % 2 == 0)
        if (std::optional<Sketch> longer = one_more_taken(c.sketch, rng_)) return longer;
      return mutate(c.sketch, std::size_t(band.most + 1), rng_);
    }
    // A new one is built until one comes out, so that the ratings are
    // shared alike between the new and the mutated: most builds meet a
    // dead end within microseconds, a mutation never does.
    // What the order leaves open (the goal, the molecule, the chain's
    // length) is drawn again for each build, so that no one draw that
    // makes no puzzle of the level holds the making up.
    // A thousand chain figures take seconds: the stop is heeded between them.
    for (int build = 0; build < builds_per_draw && !stop_.load(std::memory_order_relaxed); ++build) {
      const Goal goal = goal_of(asked_, rng_);
      // 達人 builds are also a piece longer than the band: few of the
      // band's own length keep a single winning first move, and a longer
      // one hands on the stages a move in (stages_within.h). At lower levels
      // the band's own builds do better.
      const int longest = band.most + (level_ == Level::master ? 1 : 0);
      const int pieces = std::uniform_int_distribution<int>(band.least, longest)(rng_);
      std::optional<Sketch> s;
      if (goal.type == GoalType::molecule) {
        s = backward(goal, pieces, rng_);
      } else if (const std::optional<Sketch> figure = chain_figure(goal, rng_)) {
        s = backward_from(*figure, pieces, rng_);
      }
      if (s) return s;
    }
    return std::nullopt;
  }
  static constexpr int builds_per_draw = 1000;

  solve::Limits limits() const { return solve::Limits{0, rating_memory(level_), solve::Limits{}.diamonds_after_list, &stop_}; }

  // The candidate's rating, when the walk was complete and found a
  // solution; `within` gets the stages inside its walk that look as if
  // they keep the promises, when the candidate itself does not.
  std::optional<solve::StageRating> rated_here(const Sketch& s, const StageRecord& record, std::vector<Sketch>& within) {
    ++rated_;
    solve::StagePlay play(record, std::nullopt);
    const solve::StageGraph g = solve::Solver(play, record.falling_count(), limits()).walk();
    const solve::StageRating r = solve::rate(play, g);
    if (r.verdict != solve::Verdict::solved) return std::nullopt;
    // The figures of every position take as long as the rating's own: not
    // once the caller has stopped.
    if (!passes(r, promises_) && !stop_.load(std::memory_order_relaxed))
      within = stages_within(play, g, s, promises_, most_within);
    return r;
  }
  // The stages inside one walk rated on their own: most walks hold none,
  // and the first of those that do mostly passes.
  static constexpr std::size_t most_within = 2;

  MadePuzzle made_of(const StageRecord& record, const solve::StageRating& r, MadePuzzle& made) const {
    made.stage = record;
    made.stage.stage_comment = comment_of(r);
    made.rating = PuzzleRating{r.least_moves, r.winning_first_moves, r.random_win};
    made.drawn = drawn_ + 1;
    return made;
  }

  // Mutations of the few candidates kept often come back to one already
  // seen (a swap of two like pieces, a cell drawn as it was), and stages
  // within walks to one already found: each is rated once.
  bool first_time(const Sketch& s) {
    std::vector<int> key{int(s.goal.type), s.goal.target};
    for (const auto& stack : s.stacks) {
      key.insert(key.end(), stack.begin(), stack.end());
      key.push_back(-1);
    }
    key.insert(key.end(), s.falling.begin(), s.falling.end());
    return seen_.insert(std::move(key)).second;
  }

  void keep(Candidate c) {
    const auto nearer = [&](const Candidate& a, const Candidate& b) {
      return distance(a.rating, promises_) < distance(b.rating, promises_);
    };
    pool_.insert(std::upper_bound(pool_.begin(), pool_.end(), c, nearer), std::move(c));
    if (pool_.size() > pool_size) pool_.pop_back();
  }

  Level level_;
  Filters promises_;
  Rng rng_;
  PuzzleGoal asked_;
  const std::atomic<bool>& stop_;
  std::vector<Candidate> pool_;  // nearest first
  std::set<std::vector<int>> seen_;  // the candidates met, as first_time() keys them
  long long drawn_ = 0, rated_ = 0;
};
}  // namespace

Filters promises_of(Level level) {
  Filters f;
  switch (level) {
    case Level::easy: f.moves = {3, 4}; break;
    case Level::normal: f.moves = {5, 6}; break;
    case Level::hard: f.moves = {7, 8}; break;
    case Level::master: f.moves = {9, 10}; break;
  }
  if (level >= Level::hard) f.max_first = 1;
  // Below one in a thousand: the largest chance under it.
  if (level >= Level::normal) f.max_random = std::nextafter(1e-3, 0.0);
  f.start_molecule = false;
  return f;
}

MadePuzzle make_puzzle(const PuzzleOrder& order, const Progress& progress, const std::atomic<bool>& stop) {
  return Making(order, stop).run(progress, order.seed);
}

bool makes_puzzles_for(const PuzzleGoal& goal) {
  try {
    Rng draws(1);
    goal_of(goal, draws);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

}  // namespace pirukan::generator
