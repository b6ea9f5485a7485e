#pragma once
// What a generated stage asks for, as named on the command line: a molecule
// of the catalogue by its name ("酢酸"), "chain3" .. "chain9", or "clear".
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/goal_type.h"
#include "molecules/search.h"

namespace pirukan::stagegen {

struct Goal {
  GoalType type = GoalType::none;
  int target = 0;    // the kind, or the chain's length
  std::string name;  // as given
};

// Nothing for a name no goal has.
std::optional<Goal> parse_goal(const std::string& name);


// The molecule the rules would find on the board first, if any.
std::optional<Found> first_molecule(const Board& b);

}  // namespace pirukan::stagegen
