#pragma once
// The figures that decide whether a candidate is worth a course slot: the
// solver's least moves and winning first moves, and from an exhaustive walk
// of the positions within the least moves, the number of shortest solution
// paths, the winning moves at each step of the solution found, and the
// chance that a player who drops each piece in a random column wins.
#include <cstddef>
#include <optional>
#include <vector>

#include "datafiles/stage_file.h"
#include "solver/search.h"

namespace pirukan::stagegen {

struct StageFigures {
  int least_moves = 0;
  std::vector<solve::Move> solution;
  int first_moves = 0, winning_first_moves = 0;
  std::vector<int> winning_per_step;  // along the solution found
  long long shortest_paths = 0;
  double random_win = 0;
  bool start_molecule = false;
  std::vector<int> molecules;  // the kinds formed along the solution
  int keys_used = 0;
  std::size_t positions = 0;  // the solver's
  double seconds = 0;         // the solver's
};

// Nothing when the stage has no solution within the limits, or the walk
// would pass `most_walked` positions or the limits' seconds.
std::optional<StageFigures> rate(const StageRecord& stage, const solve::Limits& limits, std::size_t most_walked);

}  // namespace pirukan::stagegen
