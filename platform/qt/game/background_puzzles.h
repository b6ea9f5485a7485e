#pragma once
// Puzzles made off the window's thread, so that the window repaints and
// takes keys (キャンセル) meanwhile. One puzzle is made at a time: a new
// order or a cancel sets the stop of the one before, which the generator
// heeds within a fraction of a second; its calls are dropped. A puzzle
// prepared ahead is made with no one waiting; a make of its order takes it
// over, at once when it is done. Progress reaches the window at most ten
// times a second; every call comes as one of the window's events.
#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "game/puzzle_maker.h"

namespace pirukan::qt {

class BackgroundPuzzles : public PuzzleMaker {
 public:
  // `deliver` runs a call as an event of the window (which then syncs).
  explicit BackgroundPuzzles(std::function<void(const std::function<void()>&)> deliver);
  BackgroundPuzzles(const BackgroundPuzzles&) = delete;
  BackgroundPuzzles& operator=(const BackgroundPuzzles&) = delete;
  ~BackgroundPuzzles() override;

  void make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
            std::function<void(MadePuzzle)> made) override;
  void cancel() override;
  void prepare(const PuzzleOrder& order) override;
  PuzzleOrder order_of_day(CalendarDay day) const override;

 private:
  // One making; touched only on the window's thread but for its stop flag.
  struct Job {
    std::uint64_t id = 0;  // a later job's address may be an earlier one's
    PuzzleOrder order;
    std::atomic<bool> stop{false};
    std::thread thread;
    // Whoever waits for it; none while it is made ahead.
    std::function<void(PuzzleProgress)> progress;
    std::function<void(MadePuzzle)> made;
    std::optional<MadePuzzle> done;  // made ahead, not yet asked for
  };
  void start(const PuzzleOrder& order);
  // Stops the job in hand and waits for its thread to end.
  void drop_job();
  // Runs `call` on the window's thread while `job` is still the job in hand.
  void post(Job* job, std::function<void()> call);

  std::function<void(const std::function<void()>&)> deliver_;
  QObject receiver_;  // on the window's thread: calls queued to it die with it
  std::unique_ptr<Job> job_;
  std::uint64_t jobs_ = 0;
};

}  // namespace pirukan::qt
