#include "platform/qt/game/background_puzzles.h"

#include <QMetaObject>

#include "generator/daily.h"
#include "generator/puzzle.h"

namespace pirukan::qt {
namespace {
constexpr auto progress_interval = std::chrono::milliseconds(100);
}  // namespace

BackgroundPuzzles::BackgroundPuzzles(std::function<void(const std::function<void()>&)> deliver)
    : deliver_(std::move(deliver)) {}

BackgroundPuzzles::~BackgroundPuzzles() { stop_making(); }

void BackgroundPuzzles::stop_making() {
  if (stop_) stop_->store(true);
  if (making_.joinable()) making_.join();
}

void BackgroundPuzzles::cancel() {
  // The thread ends on its own at its next look at the flag; it is joined
  // by the next order or at the end, so that キャンセル never waits.
  if (stop_) stop_->store(true);
}

void BackgroundPuzzles::post(const std::shared_ptr<std::atomic<bool>>& stop, std::function<void()> call) {
  QMetaObject::invokeMethod(
      &receiver_,
      [this, stop, call = std::move(call)] {
        // Stopped meanwhile: checked again on the window's thread, where a
        // cancel or a newer order set the flag before this call could arrive.
        if (!stop->load()) deliver_(call);
      },
      Qt::QueuedConnection);
}

void BackgroundPuzzles::make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
                             std::function<void(MadePuzzle)> made) {
  stop_making();
  stop_ = std::make_shared<std::atomic<bool>>(false);
  making_ = std::thread([this, order, progress = std::move(progress), made = std::move(made), stop = stop_] {
    auto last = std::chrono::steady_clock::now();
    MadePuzzle puzzle;
    try {
      puzzle = generator::make_puzzle(
          order,
          [&](const PuzzleProgress& p) {
            const auto now = std::chrono::steady_clock::now();
            if (now - last < progress_interval) return;
            last = now;
            post(stop, [progress, p] { progress(p); });
          },
          *stop);
    } catch (const std::exception&) {
      // An order no puzzle is made for: answered as stopped, nothing made.
      puzzle.stopped = true;
    }
    post(stop, [made, puzzle] { made(puzzle); });
  });
}

PuzzleOrder BackgroundPuzzles::order_of_day(CalendarDay day) const {
  return generator::daily_order(day.year, day.month, day.day);
}

}  // namespace pirukan::qt
