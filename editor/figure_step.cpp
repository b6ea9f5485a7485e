// 図から問題を作る: the board in the window taken as the finished figure of
// a goal, and one of the stages the generator builds from it put in its
// place.
#include "editor/figure_step.h"

#include <cstdio>

#include "editor/editor_window.h"
#include "editor/moves_note.h"

namespace pirukan {

std::string figure_progress_line(int found, int elapsed_seconds, int seconds) {
  return "図から問題を作っています…　見つけた問題：" + std::to_string(found) + "個　経過：" +
         std::to_string(elapsed_seconds) + "秒／" + std::to_string(seconds) + "秒";
}

std::string candidate_row(const FigureCandidate& c) {
  // Two digits show a small chance as it is, where a fixed point would
  // show many as nought.
  char chance[16];
  std::snprintf(chance, sizeof chance, "%.2g", c.random_win * 100);
  return "最短" + std::to_string(c.least_moves) + "手　勝てる初手" + std::to_string(c.winning_first_moves) + "／" +
         std::to_string(c.first_moves) + "　でたらめに落として勝つ確率" + chance + "％　" +
         drop_text_for(c.stage.falling_list);
}

void ステージエディタ::図から問題を作る_click() {
  if (!figure_) return;
  const StageRecord figure = stage();
  if (figure.tallest() == 0) {
    ask({"図から問題を作る", figure_board_empty, Icon::information});
    return;
  }
  const std::vector<FigureGoal> goals = figure_goals(goal_type, goal_target);
  std::vector<std::string> captions;
  for (const FigureGoal& g : goals) captions.push_back(caption_of(g));
  const std::optional<std::size_t> chosen =
      figure_->choose_goal(captions, suggested_figure_goal(goals, goal_type, goal_target));
  if (!chosen || *chosen >= goals.size()) return;
  const FigureGoal& goal = goals[*chosen];
  const FigureResult result = figure_->build(figure, goal);
  switch (result.kind) {
    case FigureResult::Kind::cancelled: return;
    case FigureResult::Kind::no_figure:
      ask({"図から問題を作る",
           goal.type == GoalType::molecule && goal.target != figure_own_molecule
               ? "この図では分子" + std::to_string(goal.target) + "番ができません。" + figure_other_molecule
               : std::string(figure_no_molecule),
           Icon::exclamation});
      return;
    case FigureResult::Kind::nothing_built:
      ask({"図から問題を作る", figure_nothing_built, Icon::information});
      return;
    case FigureResult::Kind::failed:
      ask({"図から問題を作る", "問題を作れませんでした。\n" + result.reason, Icon::exclamation});
      return;
    case FigureResult::Kind::built: break;
  }
  std::vector<std::string> rows;
  for (const FigureCandidate& c : result.candidates) rows.push_back(candidate_row(c));
  const std::optional<std::size_t> taken = figure_->choose_candidate(rows);
  if (!taken || *taken >= result.candidates.size()) return;
  const FigureCandidate& c = result.candidates[*taken];
  StageRecord r = c.stage;
  // The author's hint stays, with the fewest moves written in where it
  // has a place for them.
  const std::optional<MovesNote> note = moves_note(stage_comment, c.least_moves);
  r.stage_comment = note ? note->comment : stage_comment;
  show_stage(r);
  comment_text = stage_comment;
  note_edit();
}

}  // namespace pirukan
