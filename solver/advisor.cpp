#include "advisor.h"

#include <stdexcept>

#include "search.h"
#include "stage_play.h"

namespace pirukan::solve {

Advice shortest_way_on(const AdviceQuestion& q, const std::atomic<bool>* stop, double seconds) {
  Advice a;
  try {
    StagePlay play(q.stage, q.options);
    Limits limits;
    limits.memory_bytes = advice_memory_bytes;
    limits.stop = stop;
    limits.seconds = seconds;
    Solver solver(play, q.stage.falling_count(), limits);
    Result r = solver.solve_from(q.now);
    if (r.verdict == Verdict::solved) {
      a.kind = Advice::Kind::way;
      a.moves = std::move(r.solution);
    } else if (r.verdict == Verdict::no_solution) {
      // Within the diamonds after the list that pirukan-solve follows too:
      // the stage is lost as the solver and the course's proofs count it.
      a.kind = Advice::Kind::no_way;
    }
  } catch (const std::runtime_error&) {
    // A stage the search cannot hold (too many kinds of piece, an energy
    // out of its range): nothing is known.
  }
  return a;
}

void Advisor::ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) {
  answered(clearable(shortest_way_on(q)));
}

std::optional<bool> clearable(const Advice& a) {
  if (a.kind == Advice::Kind::unknown) return std::nullopt;
  return a.kind == Advice::Kind::way;
}

}  // namespace pirukan::solve
