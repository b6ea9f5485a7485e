#pragma once
// What a player asks of a puzzle made on demand, and what comes back: the
// goal, one of four levels and the seed that reproduces the puzzle; the
// stage and the figures the solver proved it by. The game asks in these
// words; the generator (generator/puzzle.h) answers.
#include <cstdint>
#include <optional>
#include <string_view>

#include "board/goal_type.h"
#include "datafiles/stage_file.h"

namespace pirukan {

enum class Level { easy, normal, hard, master };

inline constexpr std::string_view level_name(Level l) {
  switch (l) {
    case Level::easy: return "易しい";
    case Level::normal: return "普通";
    case Level::hard: return "難しい";
    case Level::master: return "達人";
  }
  return "";
}

// The level of that name, as the tools and scripts take it.
inline constexpr std::optional<Level> level_named(std::string_view name) {
  for (Level l : {Level::easy, Level::normal, Level::hard, Level::master})
    if (level_name(l) == name) return l;
  return std::nullopt;
}

// GoalType::none asks for any goal, drawn from the seed; a molecule goal
// with no kind (target -1) draws the kind, a chain's target is its length
// (2..5).
struct PuzzleGoal {
  GoalType type = GoalType::none;
  int target = -1;
  friend bool operator==(const PuzzleGoal&, const PuzzleGoal&) = default;
};

struct PuzzleOrder {
  PuzzleGoal goal;
  Level level = Level::normal;
  std::uint64_t seed = 1;
  friend bool operator==(const PuzzleOrder&, const PuzzleOrder&) = default;
};

// As the solver's rating (solver/rating.h) has them.
struct PuzzleRating {
  int least_moves = 0;
  int winning_first_moves = 0;
  double random_win = 0;  // the random player's chance of meeting the goal
};

struct PuzzleProgress {
  long long drawn = 0;  // candidates drawn so far
  long long rated = 0;  // of those, the ones the solver rated
};

struct MadePuzzle {
  StageRecord stage;  // empty when stopped
  PuzzleRating rating;
  std::uint64_t seed = 0;  // the order's
  long long drawn = 0;     // candidates drawn before this one passed
  bool stopped = false;    // the caller's stop flag ended the making first
};

}  // namespace pirukan
