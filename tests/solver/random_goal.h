#pragma once
// A random goal for a random stage: clear the board, a chain of 1 to
// `longest_chain`, or any molecule of the catalogue.
#include <random>

#include "datafiles/stage_file.h"
#include "molecules/catalogue.h"

namespace pirukan::solve {

inline void give_random_goal(StageRecord& r, std::mt19937& rng, int longest_chain) {
  switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
    case 0:
      r.goal_type = GoalType::clear;
      break;
    case 1:
      r.goal_type = GoalType::chain;
      r.goal_target = std::uniform_int_distribution<int>(1, longest_chain)(rng);
      break;
    default:
      r.goal_type = GoalType::molecule;
      r.goal_target = std::uniform_int_distribution<int>(0, last_molecule_kind)(rng);
  }
}

}  // namespace pirukan::solve
