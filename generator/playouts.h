#pragma once
// Random plays of a candidate stage, to turn away the plainly easy before
// the solver walks every position of it. A win found by a random play is a
// real win, so two first columns that each win prove two winning first
// moves; and a random player who wins often in a few hundred plays would
// not win below the level's chance in the walk. Only refusals come from
// here: whatever passes is still proven by the solver's rating.
#include "datafiles/stage_file.h"
#include "filters.h"
#include "sources.h"

namespace pirukan::generator {

// Whether random plays show the stage cannot keep the filters' ceilings on
// winning first moves and on the random player's chance.
bool plainly_easy(const StageRecord& stage, const Filters& filters, Rng& rng);

}  // namespace pirukan::generator
