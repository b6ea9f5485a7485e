#pragma once
// Puzzles made off the window's thread, so that the window repaints and
// takes keys (キャンセル) meanwhile. One puzzle is made at a time: a new
// order or a cancel sets the stop of the one before, which the generator
// heeds within a fraction of a second; its calls are dropped. Progress
// reaches the window at most ten times a second, each as one of the
// window's events.
#include <QObject>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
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
  PuzzleOrder order_of_day(CalendarDay day) const override;

 private:
  // Sets the stop of the making in hand and waits for its thread to end.
  void stop_making();
  // Runs `call` on the window's thread unless the making was stopped.
  void post(const std::shared_ptr<std::atomic<bool>>& stop, std::function<void()> call);

  std::function<void(const std::function<void()>&)> deliver_;
  QObject receiver_;  // on the window's thread: calls queued to it die with it
  std::shared_ptr<std::atomic<bool>> stop_;
  std::thread making_;
};

}  // namespace pirukan::qt
