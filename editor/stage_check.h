#pragma once
// Whether a stage can be cleared, asked of the solver. The editor only holds
// this interface: the program wires in the solver (on a worker thread with a
// progress dialog on screen, directly in the headless driver).
#include "datafiles/stage_file.h"

namespace pirukan {

struct StageVerdict {
  enum class Kind { clearable, not_clearable, cancelled };
  Kind kind = Kind::cancelled;
  int moves = 0;  // the fewest pieces to drop, when clearable
};

class StageCheck {
 public:
  virtual ~StageCheck() = default;
  // Returns when the search is over or the player has cancelled it.
  virtual StageVerdict check(const StageRecord& stage) = 0;
};

}  // namespace pirukan
