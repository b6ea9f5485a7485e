#pragma once
// What a generated stage asks for, as named on the command line: a molecule
// of the catalogue by its name ("酢酸") or its number ("kind38", for callers
// that know the kinds by number, as the stage files do), "chain3" ..
// "chain9", "clear", or "figure": the molecule a finished figure forms.
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/goal_type.h"
#include "molecules/search.h"

namespace pirukan::generator {

struct Goal {
  GoalType type = GoalType::none;
  int target = 0;    // the kind, or the chain's length
  std::string name;  // as given
};

// Nothing for a name no goal has. "figure" is a molecule goal whose kind
// is not known until the figure is (figure_goal).
std::optional<Goal> parse_goal(const std::string& name);
inline constexpr const char* figure_goal_name = "figure";

// The molecule the rules would find on the board first, if any.
std::optional<Found> first_molecule(const Board& b);

// The goal a finished figure is taken apart for: "figure" becomes the kind
// of its first molecule, named as the catalogue names it. Nothing when the
// figure cannot meet the goal: it forms no molecule, or for a molecule goal
// the rules find another molecule first, which would vanish before the
// goal's is complete. *why then says which, naming what they find.
std::optional<Goal> figure_goal(const Board& figure, const Goal& goal, std::string* why);

}  // namespace pirukan::generator
