#pragma once
// The editor's undo and redo: the stage as it stood after each edit. Whole
// stages rather than edit commands, so that every way of changing the stage
// (a click, a key, a goal, a comment, the check's note of the moves) is
// undone alike, and an undo gives back exactly what was there.
#include <vector>

#include "datafiles/stage_file.h"

namespace pirukan {

class EditHistory {
 public:
  explicit EditHistory(StageRecord present) : present_(std::move(present)) {}

  // The stage after an event: a step of its own when it differs from the
  // present one, which forgets whatever had been undone.
  void record(const StageRecord& now);
  bool can_undo() const { return !done_.empty(); }
  bool can_redo() const { return !undone_.empty(); }
  // The stage before the last edit, or after the last undo; call only
  // when there is one.
  const StageRecord& undo();
  const StageRecord& redo();

 private:
  std::vector<StageRecord> done_, undone_;  // the latest last
  StageRecord present_;
};

}  // namespace pirukan
