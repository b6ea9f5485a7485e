#pragma once
// A solution as lines of a pirukan-sim script, so that the proof can be
// replayed through the driver.
#include <string>
#include <vector>

#include "search.h"

namespace pirukan::solve {

// "key F5" for each conversion, then "drop X", move by move.
std::vector<std::string> move_lines(const std::vector<Move>& moves);

// The lines that start quota mode on stage n of the driver's data folder:
// the default options first unless the player's settings are used.
std::vector<std::string> stage_start_lines(int stage, bool default_options);

}  // namespace pirukan::solve
