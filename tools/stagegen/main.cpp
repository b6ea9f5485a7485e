// pirukan-stagegen --goal GOAL [--seed N] [--pieces MIN-MAX] [--seconds S | --tries N]
//                  [--from STAGE_FILE | --board COLUMNS [--falling PIECES]]
//                  [--random-play] [--out DIR] [--keep N]
//                  [--moves MIN-MAX] [--max-first N] [--max-random P]
//                  [--max-paths N] [--start-molecule] [--limit S] [--memory MIB]
//                  [--progress FILE] [--code]
// pirukan-stagegen --goal GOAL --level LEVEL [--seed N] [--out DIR] [--progress FILE]
// Makes candidate quota stages for GOAL (a molecule's name or kindN, chainN,
// clear, or figure: the molecule a finished figure forms),
// proves and rates each through the stage solver, keeps those that pass the
// filters and writes the best: stage files 1.dat.. into DIR (only a folder of
// its own, output_folder.h) and one JSON line each on standard output, best
// first (with --code, each one's stage code on a line instead). A summary goes to standard error. The options are checked before
// anything runs (options.h): a refusal exits with status 2. A finished
// figure that cannot meet its goal exits with status 3 before the run, so
// that a caller can tell the figure's fault from its own. With --level
// (易しい, 普通, 難しい, 達人) it makes one puzzle that keeps the level's
// promises (generator/puzzle.h), as long as that takes, and writes it as
// 1.dat with one JSON line of its figures.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <unordered_set>

#include "datafiles/atomic_write.h"
#include "datafiles/file_errors.h"
#include "datafiles/stage_code.h"
#include "headless/json.h"
#include "molecules/catalogue.h"
#include "options.h"
#include "output_folder.h"
#include "platform/option_values.h"
#include "generator/filters.h"
#include "generator/puzzle.h"
#include "generator/sources.h"
#include "solver/rating.h"
#include "solver/script.h"

namespace {
using namespace pirukan;
using namespace pirukan::stagegen;
using namespace pirukan::generator;

struct Candidate {
  Sketch sketch;
  solve::StageRating figures;
  bool passes = false;
};

// Best first: those that pass, then the ones with fewer ways through
// (winning first moves, shortest paths, the random chance), then more moves.
bool better(const Candidate& a, const Candidate& b) {
  const auto key = [](const Candidate& c) {
    return std::tuple(!c.passes, c.figures.winning_first_moves, c.figures.shortest_paths, c.figures.random_win,
                      -c.figures.least_moves);
  };
  return key(a) < key(b);
}

std::string json_line(const Candidate& c, int file) {
  using sim::json_string;
  const solve::StageRating& f = c.figures;
  sim::JsonList solution = sim::json_array(), per_step = sim::json_array(), molecules = sim::json_array();
  for (const std::string& line : solve::move_lines(f.solution)) solution.add(json_string(line));
  for (int w : f.winning_moves_by_step) per_step.add(std::to_string(w));
  for (int k : f.molecules) molecules.add(json_string(std::string(molecule_catalogue[k].initial_name)));
  sim::JsonList board = sim::json_array(), falling = sim::json_array();
  for (const auto& stack : c.sketch.stacks) {
    std::string column;
    for (PieceCode p : stack) column += (column.empty() ? "" : " ") + std::string(symbol_of(p));
    board.add(json_string(column));
  }
  for (PieceCode p : c.sketch.falling) falling.add(json_string(std::string(symbol_of(p))));
  char chance[32];
  std::snprintf(chance, sizeof chance, "%.3g", f.random_win);
  sim::JsonList o = sim::json_object();
  o.add("file", json_string(std::to_string(file) + ".dat")).add("source", json_string(c.sketch.source));
  o.add("goal", json_string(c.sketch.goal.name)).add("board", board.str()).add("falling", falling.str());
  o.add("least_moves", std::to_string(f.least_moves)).add("solution", solution.str());
  o.add("first_moves", std::to_string(f.first_moves)).add("winning_first_moves", std::to_string(f.winning_first_moves));
  o.add("winning_moves_by_step", per_step.str()).add("shortest_paths", std::to_string(f.shortest_paths));
  o.add("random_win", chance).add("start_holds_molecule", f.start_holds_molecule ? "true" : "false");
  o.add("molecules", molecules.str()).add("needs_keys", f.needs_keys ? "true" : "false");
  o.add("positions", std::to_string(f.positions));
  o.add("code", json_string(stage_code(record_of(c.sketch))));
  return o.str();
}

Sketch typed_seed(const Options& o) {
  Sketch s;
  s.goal = *o.goal;
  s.source = "seed";
  s.stacks = *o.board;
  s.falling = o.falling;
  return s;
}

class Generator {
 public:
  explicit Generator(const Options& o) : o_(o), rng_(o.seed) {
    if (o.board) seed_ = typed_seed(o);
    if (o.from) {
      seed_ = sketch_of(read_stage_file(*o.from, most_falling_for_game));
      // A seed without a falling list is a finished figure to take apart.
      if (o.goal) seed_->goal = *o.goal;
      else seed_->goal.name = seed_->goal.type == GoalType::chain ? "chain" + std::to_string(seed_->goal.target)
                              : seed_->goal.type == GoalType::clear ? "clear"
                                                                    : std::string(molecule_catalogue.at(seed_->goal.target).initial_name);
    }
  }

  void run() {
    const auto began = std::chrono::steady_clock::now();
    const auto more = [&] {
      if (o_.tries > 0) return drawn_ < o_.tries;
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() < o_.seconds;
    };
    while (more()) {
      std::optional<Sketch> s = next();
      ++drawn_;
      if (!s || !first_seen(record_of(*s))) continue;
      ++rated_;
      const std::optional<solve::StageRating> f = rated(record_of(*s), o_.limits);
      if (!f) continue;
      Candidate c{*s, *f, passes(*f, o_.filters)};
      accepted_ += c.passes;
      if (c.passes) report_progress();
      pool_.insert(std::upper_bound(pool_.begin(), pool_.end(), c, better), c);
      if (pool_.size() > std::size_t(o_.keep) * 4) pool_.pop_back();
    }
    elapsed_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  }

  // The best that pass, into the folder and as JSON lines; the summary.
  void write(const OutputFolder& out) const {
    std::vector<StageRecord> stages;
    for (const Candidate& c : pool_) {
      if (!c.passes || stages.size() == std::size_t(o_.keep)) break;
      stages.push_back(record_of(c.sketch));
    }
    out.replace(stages);
    for (std::size_t n = 1; n <= stages.size(); ++n)
      std::cout << (o_.codes ? stage_code(stages[n - 1]) : json_line(pool_[n - 1], int(n))) << "\n";
    std::cerr << "pirukan-stagegen: " << drawn_ << " drawn, " << rated_ << " rated, " << accepted_ << " passed the filters in "
              << elapsed_ << " s: " << accepted_ * 3600.0 / std::max(elapsed_, 1e-9) << " candidates per hour\n";
  }

 private:
  // Rewritten whole, so that a reader never sees half a number.
  void report_progress() const {
    if (!o_.progress.empty()) write_file_whole(o_.progress, std::to_string(accepted_) + "\n");
  }

  // The best candidates so far are mutated half of the time once there are
  // some; else a new draw from the goal's source, or the seed's mutation.
  std::optional<Sketch> next() {
    if (!pool_.empty() && rng_() % 2 == 0) {
      const std::size_t best = std::min<std::size_t>(pool_.size(), 8);
      return mutate(pool_[std::uniform_int_distribution<std::size_t>(0, best - 1)(rng_)].sketch,
                    std::size_t(o_.pieces.most + 2), rng_);
    }
    const int pieces = std::uniform_int_distribution<int>(o_.pieces.least, o_.pieces.most)(rng_);
    if (seed_ && seed_->falling.empty()) return backward_from(*seed_, pieces, rng_);
    if (seed_ && drawn_ == 0) return *seed_;  // rated as given first
    if (seed_) return mutate(*seed_, std::max(seed_->falling.size(), std::size_t(o_.pieces.most)), rng_);
    if (o_.goal->type == GoalType::molecule && !o_.random_play) return backward(*o_.goal, pieces, rng_);
    return random_play(*o_.goal, pieces, rng_);
  }

  // Whether a stage is new to this run. The stages seen are kept as
  // hashes of their lines, within as much memory as one proof may take,
  // and forgotten when they fill it: a long run then rates a few stages
  // again instead of growing without end.
  bool first_seen(const StageRecord& r) {
    std::string lines;
    for (const std::string& l : stage_lines(r)) lines += l + "\n";
    if (seen_.size() >= std::max<std::size_t>(o_.limits.memory_bytes / bytes_per_seen, 1024)) seen_.clear();
    return seen_.insert(std::hash<std::string>{}(lines)).second;
  }
  // A hash in a node of the set, its allocation and its bucket.
  static constexpr std::size_t bytes_per_seen = 64;

  const Options& o_;
  Rng rng_;
  std::optional<Sketch> seed_;
  std::unordered_set<std::size_t> seen_;
  std::vector<Candidate> pool_;  // best first
  long long drawn_ = 0, rated_ = 0, accepted_ = 0;
  double elapsed_ = 0;
};
constexpr const char* usage =
    "usage: pirukan-stagegen --goal GOAL|--from STAGE_FILE [--board COLUMNS [--falling PIECES]] [--seed N]\n"
    "         [--pieces MIN-MAX] [--seconds S | --tries N]\n"
    "         [--random-play] [--out DIR] [--keep N] [--moves MIN-MAX] [--max-first N]\n"
    "         [--max-random P] [--max-paths N] [--start-molecule] [--limit S] [--memory MIB]\n"
    "         [--progress FILE] [--code]\n"
    "       pirukan-stagegen --goal GOAL --level LEVEL [--seed N] [--out DIR] [--progress FILE]\n"
    "  GOAL is a molecule kind's name, kind0..kind50, chain2..chain9, clear or figure;\n"
    "  COLUMNS are five columns of symbols from the bottom up, \"/\" between them; a\n"
    "  board without falling pieces holds the finished figure, taken apart backwards\n"
    "  (figure: for the molecule it forms); one that cannot meet GOAL exits with 3.\n"
    "  --progress FILE keeps the number of candidates passed so far in FILE\n"
    "  --level 易しい|普通|難しい|達人 makes one puzzle of GOAL (figure: of a molecule\n"
    "  drawn from the seed) to the level's promises, however many draws it takes\n";

constexpr int exit_refused = 2, exit_no_figure = 3;

// One puzzle of the level, into the folder and as a JSON line.
void make_one(const Options& o, const OutputFolder& out) {
  const std::atomic<bool> never{false};
  const PuzzleOrder order{PuzzleGoal{o.goal->type, o.goal->target}, *o.level, o.seed};
  const MadePuzzle made = make_puzzle(order, {}, never);
  out.replace({made.stage});
  if (!o.progress.empty()) write_file_whole(o.progress, "1\n");
  char chance[32];
  std::snprintf(chance, sizeof chance, "%.3g", made.rating.random_win);
  sim::JsonList line = sim::json_object();
  line.add("file", sim::json_string("1.dat")).add("level", sim::json_string(std::string(level_name(*o.level))));
  line.add("goal_type", std::to_string(int(made.stage.goal_type))).add("goal_target", std::to_string(made.stage.goal_target));
  line.add("least_moves", std::to_string(made.rating.least_moves));
  line.add("winning_first_moves", std::to_string(made.rating.winning_first_moves)).add("random_win", chance);
  line.add("drawn", std::to_string(made.drawn));
  std::cout << line.str() << "\n";
}

// A finished figure's goal, "figure" made the molecule it forms; nothing,
// said on standard error, when the figure cannot meet the goal.
std::optional<Goal> checked_figure_goal(const Options& o) {
  Sketch figure;
  figure.stacks = *o.board;
  std::string why;
  std::optional<Goal> goal = figure_goal(board_of(figure), *o.goal, &why);
  if (!goal) std::cerr << "pirukan-stagegen: " << why << "\n";
  return goal;
}
}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> o;
  try {
    o = read_options(argc, argv);
  } catch (const BadOption& e) {
    std::cerr << "pirukan-stagegen: " << e.what() << "\n" << usage;
    return exit_refused;
  }
  if (o->board && o->falling.empty()) {
    o->goal = checked_figure_goal(*o);
    if (!o->goal) return exit_no_figure;
  }
  try {
    const OutputFolder out(o->out);
    if (o->level) {
      make_one(*o, out);
      return 0;
    }
    Generator g(*o);
    g.run();
    g.write(out);
  } catch (const std::exception& e) {
    std::cerr << "pirukan-stagegen: " << e.what() << "\n";
    return exit_refused;
  }
  return 0;
}
