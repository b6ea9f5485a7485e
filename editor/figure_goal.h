#pragma once
// The goals a finished figure on the board can be taken apart for, as the
// author chooses among them, and their names on the generator's command
// line. The editor knows the molecule kinds only by number: the goal "the
// figure's molecule" leaves the kind to the generator, which reads it off
// the figure.
#include <string>
#include <vector>

#include "board/goal_type.h"

namespace pirukan {

// The longest chain the generator builds for.
inline constexpr int longest_figure_chain = 9;
// A molecule goal's target meaning the kind the figure forms first.
inline constexpr int figure_own_molecule = -1;

struct FigureGoal {
  GoalType type = GoalType::molecule;
  int target = figure_own_molecule;
  friend bool operator==(const FigureGoal&, const FigureGoal&) = default;
};

// The choices: the figure's molecule, the clear, the chains 2 to 9, and the
// stage's own molecule goal when it has one.
std::vector<FigureGoal> figure_goals(GoalType type, int target);
// The choice that is the stage's goal, else the figure's molecule (a chain
// of one is a molecule; a longer chain than the generator builds is none).
std::size_t suggested_figure_goal(const std::vector<FigureGoal>& goals, GoalType type, int target);

std::string caption_of(const FigureGoal& goal);
// As pirukan-stagegen's --goal takes it.
std::string stagegen_goal(const FigureGoal& goal);

}  // namespace pirukan
