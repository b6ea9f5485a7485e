#pragma once
// Virtual time for the main window's timers: each running timer ticks once
// per period() after it was (re)started, in time order, ties in the fixed
// order of the timers.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/controls/timer.h"

namespace pirukan::sim {

class VirtualClock {
 public:
  explicit VirtualClock(std::span<Timer* const> timers);

  // Lets ms pass, ticking the timers as they fall due; stops early once
  // halted() says so (the program has ended).
  void advance(std::int64_t ms, const std::function<bool()>& halted);
  std::int64_t now() const { return now_; }

 private:
  struct Slot {
    Timer* timer;
    bool scheduled = false;
    unsigned generation = 0;
    std::int64_t due = 0;
  };
  // Schedules timers started or restarted since the last look, drops stopped ones.
  void notice_changes();

  std::vector<Slot> slots_;
  std::int64_t now_ = 0;
};

}  // namespace pirukan::sim
