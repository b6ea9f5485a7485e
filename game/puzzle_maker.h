#pragma once
// What the game asks of the puzzle generator: a puzzle made to an order,
// and the order of the puzzle of a day. The game core only asks; the
// generator is wired in by the programs that show the game, so that the
// core does not depend on it (as with the stage advice).
#include <functional>

#include "game/puzzle_order.h"
#include "platform/calendar_day.h"

namespace pirukan {

class PuzzleMaker {
 public:
  virtual ~PuzzleMaker() = default;
  // Makes a puzzle to `order`. `progress` and `made` run on the caller's
  // thread, at once or later; a later order or a cancel abandons the one
  // before, whose calls then never come.
  virtual void make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
                    std::function<void(MadePuzzle)> made) = 0;
  virtual void cancel() = 0;
  // May start making `order` before it is asked for, so that a make of the
  // same order later is answered sooner; a make of another order or another
  // prepare abandons it.
  virtual void prepare(const PuzzleOrder& order) = 0;
  // From the date alone: the same puzzle on every machine that day.
  virtual PuzzleOrder order_of_day(CalendarDay day) const = 0;
};

}  // namespace pirukan
