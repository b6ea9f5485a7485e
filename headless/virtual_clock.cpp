/*
 * Runs the main window's timers in simulated milliseconds. Each slot remembers when its timer is
 * next due, and advance keeps ticking the earliest slot due within the span. notice_changes runs
 * before the first tick and after each one, so it picks up timers that a tick started, stopped or
 * restarted.
 */
#include "headless/virtual_clock.h"

namespace pirukan::sim {

VirtualClock::VirtualClock(std::span<Timer* const> timers) {
  for (Timer* t : timers) slots_.push_back({t});
}

void VirtualClock::notice_changes() {
  for (Slot& s : slots_) {
    if (!s.timer->running()) {
      s.scheduled = false;
    } else if (!s.scheduled || s.generation != s.timer->generation()) {
      s.scheduled = true;
      s.generation = s.timer->generation();
      s.due = now_ + s.timer->period();
    }
  }
}

void VirtualClock::advance(std::int64_t ms, const std::function<bool()>& halted) {
  const std::int64_t end = now_ + ms;
  notice_changes();
  while (!halted()) {
    Slot* next = nullptr;
    for (Slot& s : slots_)
      if (s.scheduled && (!next || s.due < next->due)) next = &s;
    // With now at 0, a wait of 100 and a period of 40, ticks run at 40 and 80, and the slot is
    // left due at 120.
    if (!next || next->due > end) break;
    now_ = next->due;
    next->due += next->timer->period();
    // A tick that would change nothing need not run.
    if (!next->timer->dormant || !next->timer->dormant()) next->timer->tick();
    notice_changes();
  }
  // The clock reaches end even when halted stops the ticking early.
  now_ = end;
}

}  // namespace pirukan::sim
