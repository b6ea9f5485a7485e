#pragma once
// Whether a stage can be cleared, asked of the solver. The editor only holds
// this interface: the program wires in the solver (on a worker thread with a
// progress dialog on screen, directly in the headless driver).
#include <atomic>
#include <functional>
#include <string>

#include "datafiles/stage_file.h"

namespace pirukan {

struct StageVerdict {
  // undecided: the search reached its time or memory limit, or could not
  // run; neither answer is known.
  enum class Kind { clearable, not_clearable, undecided, cancelled };
  Kind kind = Kind::cancelled;
  int moves = 0;       // the fewest pieces to drop, when clearable
  std::string reason;  // why it is undecided
};

// The search itself: it may run on any thread, and returns a cancelled
// verdict soon after `cancelled` turns true.
using StageSearch =
    std::function<StageVerdict(const StageRecord& stage, const std::atomic<bool>& cancelled)>;

class StageCheck {
 public:
  virtual ~StageCheck() = default;
  // Returns when the search is over or the player has cancelled it.
  virtual StageVerdict check(const StageRecord& stage) = 0;
};

// The search run where it is asked, to its end (the headless driver's).
class CheckInPlace : public StageCheck {
 public:
  explicit CheckInPlace(StageSearch search) : search_(std::move(search)) {}
  StageVerdict check(const StageRecord& stage) override {
    const std::atomic<bool> never{false};
    return search_(stage, never);
  }

 private:
  StageSearch search_;
};

}  // namespace pirukan
