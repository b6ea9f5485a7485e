#pragma once
// Runs one QTimer per timer model. sync() makes each QTimer follow its model:
// active with the model's period while it runs and is not dormant, started
// afresh when the model's countdown restarted, stopped otherwise; so a game
// at rest costs no wake-ups.
#include <QTimer>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/controls/timer.h"

namespace pirukan::qt {

class TimerDriver {
 public:
  TimerDriver(std::span<Timer* const> models, std::function<void(Timer&)> on_timeout);
  // halted: the program has ended, nothing may tick any more.
  void sync(bool halted = false);
  const QTimer& qtimer(const Timer& model) const;

 private:
  struct Slot {
    Timer* model;
    std::unique_ptr<QTimer> timer;
    unsigned generation = 0;
  };
  std::vector<Slot> slots_;
};

}  // namespace pirukan::qt
