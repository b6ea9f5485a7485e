#pragma once
// The puzzle maker of the tools: each puzzle made on the caller's thread
// before make() returns, so that a script's next step finds it in play.
#include "game/puzzle_maker.h"

namespace pirukan::generator {

class PuzzlesAtOnce : public PuzzleMaker {
 public:
  void make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
            std::function<void(MadePuzzle)> made) override;
  void cancel() override {}  // nothing runs between calls
  void prepare(const PuzzleOrder&) override {}  // each make is answered at once anyway
  PuzzleOrder order_of_day(CalendarDay day) const override;
};

}  // namespace pirukan::generator
