#pragma once
// 図から問題を作る on screen: the goal chosen in a small dialog, the
// generator run on a worker thread under a progress dialog that counts the
// candidates found and the seconds gone and whose キャンセル stops it, and
// the candidates listed in a dialog to choose from. Each dialog is modal.
#include <QString>

#include "editor/figure_step.h"

namespace pirukan::qt {

class BackgroundFigureStep : public FigureStep {
 public:
  BackgroundFigureStep(FigureSearch search, double seconds) : search_(std::move(search)), seconds_(seconds) {}
  std::optional<std::size_t> choose_goal(const std::vector<std::string>& goals, std::size_t suggested) override;
  FigureResult build(const StageRecord& figure, const FigureGoal& goal) override;
  std::optional<std::size_t> choose_candidate(const std::vector<std::string>& rows) override;

  static const QString title;
  // How often the progress line is brought up to date.
  static constexpr int progress_ms = 200;

 private:
  FigureSearch search_;
  double seconds_;
};

}  // namespace pirukan::qt
