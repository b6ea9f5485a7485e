#pragma once
// The clearability check on screen: the search runs on a worker thread;
// when it takes longer than a moment a progress dialog appears whose
// キャンセル stops it. The dialog is modal, so the editor's windows take no
// input meanwhile, but they still repaint.
#include <QString>

#include "editor/stage_check.h"

class QWidget;

namespace pirukan::qt {

class BackgroundCheck : public StageCheck {
 public:
  explicit BackgroundCheck(StageSearch search) : search_(std::move(search)) {}
  StageVerdict check(const StageRecord& stage) override;

  // How long a search runs before the dialog shows.
  static constexpr int moment_ms = 400;
  static const QString progress_text;

 private:
  StageSearch search_;
};

}  // namespace pirukan::qt
