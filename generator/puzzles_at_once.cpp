/*
 * Makes each ordered puzzle synchronously on the caller's thread and turns a calendar day into
 * that day's puzzle order.
 */
#include "puzzles_at_once.h"

#include <atomic>

#include "daily.h"
#include "puzzle.h"

namespace pirukan::generator {

void PuzzlesAtOnce::make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
                         std::function<void(MadePuzzle)> made) {
  // This flag is never raised, so make_puzzle runs on until its draws give a puzzle.
  const std::atomic<bool> never{false};
  made(make_puzzle(order, progress, never));
}

PuzzleOrder PuzzlesAtOnce::order_of_day(CalendarDay day) const { return daily_order(day.year, day.month, day.day); }

}  // namespace pirukan::generator
