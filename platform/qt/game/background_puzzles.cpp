#include "platform/qt/game/background_puzzles.h"

#include <QMetaObject>
#include <chrono>

#include "generator/daily.h"
#include "generator/puzzle.h"

namespace pirukan::qt {
namespace {
constexpr auto progress_interval = std::chrono::milliseconds(100);
}  // namespace

BackgroundPuzzles::BackgroundPuzzles(std::function<void(const std::function<void()>&)> deliver)
    : deliver_(std::move(deliver)) {}

BackgroundPuzzles::~BackgroundPuzzles() { drop_job(); }

void BackgroundPuzzles::drop_job() {
  if (!job_) return;
  job_->stop = true;
  if (job_->thread.joinable()) job_->thread.join();
  job_.reset();
}

void BackgroundPuzzles::cancel() {
  // The thread ends on its own at its next look at the flag; it is joined
  // by the next order or at the end, so that キャンセル never waits.
  if (!job_) return;
  job_->stop = true;
  job_->progress = nullptr;
  job_->made = nullptr;
}

void BackgroundPuzzles::post(Job* job, std::function<void()> call) {
  QMetaObject::invokeMethod(
      &receiver_,
      [this, id = job->id, call = std::move(call)] {
        // A job dropped or stopped meanwhile: checked on the window's thread,
        // where it was dropped or stopped before this call could arrive.
        if (job_ && job_->id == id && !job_->stop) deliver_(call);
      },
      Qt::QueuedConnection);
}

void BackgroundPuzzles::start(const PuzzleOrder& order) {
  drop_job();
  job_ = std::make_unique<Job>();
  job_->id = ++jobs_;
  job_->order = order;
  Job* job = job_.get();
  job->thread = std::thread([this, job] {
    auto last = std::chrono::steady_clock::now();
    MadePuzzle puzzle;
    try {
      puzzle = generator::make_puzzle(
          job->order,
          [&](const PuzzleProgress& p) {
            const auto now = std::chrono::steady_clock::now();
            if (now - last < progress_interval) return;
            last = now;
            post(job, [job, p] {
              if (job->progress) job->progress(p);
            });
          },
          job->stop);
    } catch (const std::exception&) {
      // An order no puzzle is made for: answered as stopped, nothing made.
      puzzle.stopped = true;
    }
    post(job, [job, puzzle] {
      if (!job->made) {
        job->done = puzzle;
        return;
      }
      const std::function<void(MadePuzzle)> made = job->made;
      job->made = nullptr;
      job->progress = nullptr;
      job->stop = true;  // answered: the same order again is made anew
      made(puzzle);
    });
  });
}

void BackgroundPuzzles::make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> progress,
                             std::function<void(MadePuzzle)> made) {
  if (!job_ || job_->stop || job_->order != order) start(order);
  if (job_->done) {
    // Made ahead while the player played the last one.
    const MadePuzzle puzzle = *job_->done;
    drop_job();
    made(puzzle);
    return;
  }
  job_->progress = std::move(progress);
  job_->made = std::move(made);
}

void BackgroundPuzzles::prepare(const PuzzleOrder& order) { start(order); }

PuzzleOrder BackgroundPuzzles::order_of_day(CalendarDay day) const {
  return generator::daily_order(day.year, day.month, day.day);
}

}  // namespace pirukan::qt
