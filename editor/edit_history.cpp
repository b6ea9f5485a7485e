/*
 * Three places hold the stages: done_, present_ and undone_. undo and redo move the present stage
 * onto one stack and take the top of the other, while record pushes the present and empties
 * undone_.
 */
#include "editor/edit_history.h"

namespace pirukan {

void EditHistory::record(const StageRecord& now) {
  // An event that changed nothing adds no step and keeps what can be redone.
  if (now == present_) return;
  done_.push_back(std::move(present_));
  present_ = now;
  undone_.clear();
}

const StageRecord& EditHistory::undo() {
  undone_.push_back(std::move(present_));
  present_ = std::move(done_.back());
  done_.pop_back();
  return present_;
}

const StageRecord& EditHistory::redo() {
  done_.push_back(std::move(present_));
  present_ = std::move(undone_.back());
  undone_.pop_back();
  return present_;
}

}  // namespace pirukan
