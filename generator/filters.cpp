/*
 * Rates a stage with the solver's rating and checks that rating against the filters, so that a
 * candidate is kept only when its walk solves it and every band and ceiling holds.
 */
#include "filters.h"

#include "solver/stage_play.h"

namespace pirukan::generator {

std::optional<solve::StageRating> rated(const StageRecord& stage, const solve::Limits& limits) {
  solve::StagePlay play(stage, std::nullopt);
  // Returns nothing for any verdict but solved, an incomplete walk included.
  solve::StageRating r = solve::rate(play, stage.falling_count(), limits);
  if (r.verdict != solve::Verdict::solved) return std::nullopt;
  return r;
}

bool passes(const solve::StageRating& f, const Filters& filters) {
  // All bounds are inclusive; start_molecule false refuses a stage whose start already holds a
  // molecule.
  return f.least_moves >= filters.moves.least && f.least_moves <= filters.moves.most &&
         f.winning_first_moves <= filters.max_first && f.random_win <= filters.max_random &&
         f.shortest_paths <= filters.max_paths && (filters.start_molecule || !f.start_holds_molecule);
}

}  // namespace pirukan::generator
