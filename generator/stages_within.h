#pragma once
// Stages met inside a rated candidate's walk. Each position the walk reached
// some moves in is the start of a stage of its own: the board as it lies and
// the rest of the list. The walk holds the whole future of that position,
// so its figures are read off the graph without a walk of its own; and a
// candidate that misses its promises (two winning first moves, a solution
// one move too long) often holds positions that keep them. They are only
// candidates: each is rated by the solver on its own before it is kept.
#include <cstddef>
#include <vector>

#include "filters.h"
#include "sketch.h"
#include "solver/stage_play.h"
#include "solver/walk.h"

namespace pirukan::generator {

// Up to `most` stages from positions of `g`, the walk of the stage `play`
// starts (made from `from`), whose figures in the walk keep `filters`,
// nearest the start first.
std::vector<Sketch> stages_within(const solve::StagePlay& play, const solve::StageGraph& g, const Sketch& from,
                                  const Filters& filters, std::size_t most);

}  // namespace pirukan::generator
