#pragma once
// The step 図から問題を作る as the editor asks it of the program: the goal
// chosen in a small dialog, the generator's run with its progress and a
// cancel, and the choice among the candidates. The editor holds only this
// interface (the program shows dialogs and runs the generator on a worker
// thread; the headless driver runs it in place).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "editor/figure_search.h"

namespace pirukan {

class FigureStep {
 public:
  virtual ~FigureStep() = default;
  // The index of the goal chosen among their captions, `suggested` chosen
  // at first; nullopt when the author cancelled.
  virtual std::optional<std::size_t> choose_goal(const std::vector<std::string>& goals, std::size_t suggested) = 0;
  // Returns when the run is over or the author cancelled it.
  virtual FigureResult build(const StageRecord& figure, const FigureGoal& goal) = 0;
  // The index of the candidate chosen among their rows, best first;
  // nullopt when none was.
  virtual std::optional<std::size_t> choose_candidate(const std::vector<std::string>& rows) = 0;
};

// The run where it is asked, with the suggested goal and the best
// candidate (the headless driver's).
class FigureInPlace : public FigureStep {
 public:
  explicit FigureInPlace(FigureSearch search) : search_(std::move(search)) {}
  std::optional<std::size_t> choose_goal(const std::vector<std::string>&, std::size_t suggested) override {
    return suggested;
  }
  FigureResult build(const StageRecord& figure, const FigureGoal& goal) override {
    const std::atomic<bool> never{false};
    FigureProgress unseen;
    return search_(figure, goal, never, unseen);
  }
  std::optional<std::size_t> choose_candidate(const std::vector<std::string>& rows) override {
    return rows.empty() ? std::nullopt : std::optional<std::size_t>(0);
  }

 private:
  FigureSearch search_;
};

// The texts of the step's dialogs.
inline constexpr const char* figure_goal_question =
    "盤面を、指令を果たしたところの図として、問題を作ります。\nどの指令の問題にしますか？";
inline constexpr const char* figure_candidates_heading =
    "上ほど解き方の少ない問題です。選ぶと盤面と落ちる物がその問題になります（元に戻すで図に戻ります）。";

// The progress line while the generator runs.
std::string figure_progress_line(int found, int elapsed_seconds, int seconds);

// One candidate's line in the list: its fewest moves, its winning first
// moves among all, the random player's chance in percent, and its falling
// pieces, which tell apart stages of one rating.
std::string candidate_row(const FigureCandidate& c);

}  // namespace pirukan
