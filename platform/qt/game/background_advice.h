#pragma once
// Quota mode's help answered by the solver for the game on screen, off the
// window's thread, so that the window repaints and takes keys meanwhile: the
// way on (a hint, a demonstration) on one thread, the check after a landing
// on another. A new question of a kind stops the search of the last one of
// that kind; its answer comes back on the window's thread as one of the
// window's events. A hint that takes longer than `hint_seconds` is answered
// as unknown.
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

  static constexpr double hint_seconds = 0.25;

  void ask_way_on(AdviceQuestion q, std::function<void(Advice)> answered) override;
  void ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) override;

 private:
  // One search at a time of one kind of question.
  struct Lane {
    std::shared_ptr<std::atomic<bool>> stop;
    std::thread search;
    void stop_search();
  };
  // Runs `search` on the lane's thread and hands what it finds to `answered`
  // on the window's thread, unless a newer question came meanwhile.
  template <class Answer>
  void ask(Lane& lane, std::function<Answer(const std::atomic<bool>*)> search,
           std::function<void(Answer)> answered);

  std::function<void(const std::function<void()>&)> deliver_;
  QObject receiver_;  // on the window's thread: answers queued to it die with it
  Lane way_, check_;
};

}  // namespace pirukan::qt
