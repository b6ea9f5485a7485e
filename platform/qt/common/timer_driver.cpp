/*
 * Keeps one QTimer per Timer model and makes them follow their models in sync(), which must be
 * called after models change; each timeout hands its model to on_timeout. Each slot records the
 * generation it was started at, so a restarted countdown restarts its QTimer even when the period
 * is the same.
 */
#include "platform/qt/common/timer_driver.h"

#include <stdexcept>

namespace pirukan::qt {
namespace {
// Below this the default coarse timers may slip by 5 %, enough to make the
// vanish flash and the fall visibly uneven.
constexpr int precise_below_ms = 100;
}  // namespace

TimerDriver::TimerDriver(std::span<Timer* const> models, std::function<void(Timer&)> on_timeout) {
  for (Timer* m : models) {
    auto t = std::make_unique<QTimer>();
    QObject::connect(t.get(), &QTimer::timeout, [m, on_timeout] { on_timeout(*m); });
    slots_.push_back({m, std::move(t)});
  }
}

void TimerDriver::sync(bool halted) {
  for (Slot& s : slots_) {
    const Timer& m = *s.model;
    const bool wanted = !halted && m.running() && !(m.dormant && m.dormant());
    if (!wanted) {
      if (s.timer->isActive()) s.timer->stop();
      continue;
    }
    const int period = m.period();
    // Starting the timer again here would reset a countdown that is already under way.
    if (s.timer->isActive() && s.generation == m.generation() && s.timer->interval() == period)
      continue;
    // For example, a 50 ms period uses a precise timer, and a period of 100 ms or more uses a
    // coarse one.
    s.timer->setTimerType(period < precise_below_ms ? Qt::PreciseTimer : Qt::CoarseTimer);
    s.timer->start(period);
    s.generation = m.generation();
  }
}

const QTimer& TimerDriver::qtimer(const Timer& model) const {
  for (const Slot& s : slots_)
    if (s.model == &model) return *s.timer;
  // Only models given to the constructor are found; any other model throws, and the message
  // carries its name.
  throw std::out_of_range("not a driven timer: " + model.name());
}

}  // namespace pirukan::qt
