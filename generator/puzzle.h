#pragma once
// A puzzle of a chosen level made on demand. Candidates are drawn from the
// order's seed until one keeps every promise of its level, proven by the
// solver's rating:
//   易しい 3-4 least moves, 普通 5-6, 難しい 7-8, 達人 9-10;
//   from 難しい up exactly one winning first move;
//   from 普通 up a random player's chance of winning below 1/1000;
//   never a molecule on the board as the stage starts.
// The same order always gives the same stage: the draws bound the work, not
// a clock, and nothing but the caller's stop flag ends it early. The making
// runs on the caller's thread; the game calls it from a thread of its own.
#include <atomic>
#include <functional>

#include "filters.h"
#include "game/puzzle_order.h"

namespace pirukan::generator {

// Called as each candidate is drawn, on the making's thread.
using Progress = std::function<void(const PuzzleProgress&)>;

// The level's promises as the generator's filters.
Filters promises_of(Level level);

// Checks `stop` between candidates and, through the solver's limits, while
// one is rated.
MadePuzzle make_puzzle(const PuzzleOrder& order, const Progress& progress, const std::atomic<bool>& stop);
// Whether make_puzzle takes an order of this goal (it throws
// std::invalid_argument for one it does not).
bool makes_puzzles_for(const PuzzleGoal& goal);

}  // namespace pirukan::generator
