#pragma once
// Quota mode's help answered by the solver for the game on screen: a hint
// at once (the fall waits for it), the check after a landing on a thread of
// its own, so that neither the fall nor a key waits for it. A new question
// stops the search of the last one; its answer comes back on the window's
// thread as one of the window's events.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "game/stage_advice.h"

namespace pirukan::qt {

class BackgroundAdvice : public StageAdvice {
 public:
  // `deliver` runs an answer as an event of the window (which then syncs).
  explicit BackgroundAdvice(std::function<void(const std::function<void()>&)> deliver);
  BackgroundAdvice(const BackgroundAdvice&) = delete;
  BackgroundAdvice& operator=(const BackgroundAdvice&) = delete;
  ~BackgroundAdvice() override;

  Advice way_on(const AdviceQuestion& q) override;
  void ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) override;

 private:
  void stop_search();

  std::function<void(const std::function<void()>&)> deliver_;
  QObject receiver_;  // on the window's thread: answers queued to it die with it
  std::shared_ptr<std::atomic<bool>> stop_;
  std::thread search_;
};

}  // namespace pirukan::qt
