#pragma once
// Whether a stage can be cleared, asked of the solver. The editor only holds
// this interface: the program wires in the solver (on a worker thread with a
// progress dialog on screen, directly in the headless driver).
#include <atomic>
#include <functional>

#include "datafiles/stage_file.h"

namespace pirukan {

struct StageVerdict {
  enum class Kind { clearable, not_clearable, cancelled };
  Kind kind = Kind::cancelled;
  int moves = 0;  // the fewest pieces to drop, when clearable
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

}  // namespace pirukan
