#pragma once
// The rating filters a candidate stage must pass to be kept: the band of
// its least number of moves and the ceilings on the ways through it, all
// read off the solver's rating (solver/rating.h).
#include <cstdint>
#include <optional>

#include "datafiles/stage_file.h"
#include "solver/rating.h"
#include "solver/search.h"

namespace pirukan::generator {

struct Range {
  int least = 0, most = 0;
};

struct Filters {
  // The bounds of the filters: a least number of moves within the longest
  // list and the diamonds after it; more winning first moves than the
  // columns and keys make is no filter.
  static constexpr int most_moves = 99;
  static constexpr int most_first_moves = 1000;

  Range moves{1, most_moves};
  int max_first = most_first_moves;
  double max_random = 1;  // the random player's chance of winning, at most
  std::uint64_t max_paths = solve::shortest_paths_cap;  // the count stops there: no filter
  bool start_molecule = false;  // allowed
};

// The stage's rating, when it is solved within the limits.
std::optional<solve::StageRating> rated(const StageRecord& stage, const solve::Limits& limits);

bool passes(const solve::StageRating& f, const Filters& filters);

}  // namespace pirukan::generator
