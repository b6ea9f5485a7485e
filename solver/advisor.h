#pragma once
// The game's questions about a quota stage answered by the solver, searching
// from the position on the board with a bounded table of seen positions and
// the solver's own bound of diamonds after the falling list: a stage with
// no way on within that bound is lost, as pirukan-solve and the course's
// proofs count it.
#include <atomic>

#include "game/stage_advice.h"

namespace pirukan::solve {

// The bound of a search for the game, so that asking costs the game little
// memory.
inline constexpr std::size_t advice_memory_bytes = std::size_t(32) << 20;
// Searches from q; `stop`, when given and set, ends the search early with
// an unknown answer, and so does a search that runs past `seconds` (0: no
// limit).
Advice shortest_way_on(const AdviceQuestion& q, const std::atomic<bool>* stop = nullptr, double seconds = 0);

// Every answer at once, on the caller's thread.
class Advisor : public StageAdvice {
 public:
  void ask_way_on(AdviceQuestion q, std::function<void(Advice)> answered) override {
    answered(shortest_way_on(q));
  }
  void ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) override;
};

// Whether an answer says the stage can still be cleared: nullopt when unknown.
std::optional<bool> clearable(const Advice& a);

}  // namespace pirukan::solve
