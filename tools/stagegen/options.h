#pragma once
// The generator's command line, read whole and checked before anything runs
// or is written: every number through the checked reader of
// platform/option_values.h (the solver's own limits through its reader), the
// ranges and the typed board within the stage format's bounds. A value out
// of its bounds throws BadOption naming the option and the value.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "generator/filters.h"
#include "generator/goal.h"
#include "game/puzzle_order.h"
#include "solver/search.h"

namespace pirukan::stagegen {

using generator::Filters;
using generator::Goal;
using generator::Range;

struct Options {
  std::optional<Goal> goal;
  std::uint64_t seed = 1;
  Range pieces{4, 6};
  double seconds = 60;
  long long tries = 0;  // draws; when given, the run ends there and is reproduced by its seed
  std::optional<std::filesystem::path> from;  // a seed stage to mutate
  // A seed typed in: columns bottom up; with a falling list, or without one
  // the finished figure to take apart.
  std::optional<std::array<std::vector<PieceCode>, columns>> board;
  std::vector<PieceCode> falling;
  bool random_play = false;  // for a molecule goal too
  std::filesystem::path out = "candidates";
  // Where the count of candidates that passed the filters so far is kept
  // while the run goes on, for a caller that shows it; none when empty.
  std::filesystem::path progress;
  int keep = 20;
  Filters filters;
  // One puzzle made to this level's promises instead of a run of
  // candidates (generator/puzzle.h): --goal and --seed make the order.
  std::optional<Level> level;
  bool codes = false;  // standard output: each candidate's stage code instead of its JSON line
  solve::Limits limits{5, std::size_t(256) << 20, 8};

  // The bound of the output: the candidates kept in memory are four times
  // --keep.
  static constexpr int most_kept = 1000;
};

// Throws BadOption.
Options read_options(int argc, char** argv);

}  // namespace pirukan::stagegen
