// 図から問題を作る: hand figures taken apart by the generator program, each
// candidate proven by the solver program, and what the step says when a
// figure gives nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "editor/figure_step.h"
#include "editor/solver_search.h"
#include "editor_fixture.h"

namespace pirukan::testing {
namespace {
namespace fs = std::filesystem;
using Kind = FigureResult::Kind;

// The generator run in place with a fixed number of draws and seed, the
// goal chosen by its caption, and every run's result kept.
class ScriptedFigureStep : public FigureStep {
 public:
  // The search runs the generator at the given path with 80 tries, seed 5, 5 kept and 10 proof
  // seconds; the goal is chosen by its caption, and candidate 0, the first row shown, is picked
  // unless another is given.
  ScriptedFigureStep(fs::path stagegen, std::string goal, std::optional<std::size_t> candidate = 0)
      : search_(stagegen_search(std::move(stagegen), {.tries = 80, .seed = 5, .keep = 5, .proof_seconds = 10})),
        goal_(std::move(goal)),
        candidate_(candidate) {}

  // Records the captions and the suggested index, then returns the index of the caption equal to
  // goal_, or nullopt when none matches, which declines the step.
  std::optional<std::size_t> choose_goal(const std::vector<std::string>& goals, std::size_t suggested) override {
    captions = goals;
    this->suggested = suggested;
    const auto it = std::find(goals.begin(), goals.end(), goal_);
    if (it == goals.end()) return std::nullopt;
    return std::size_t(it - goals.begin());
  }
  // The search runs with a cancel flag that is never set and a progress object no one reads; the
  // result is kept and runs counted, so a test can tell whether the generator was reached at all.
  FigureResult build(const StageRecord& figure, const FigureGoal& goal) override {
    const std::atomic<bool> never{false};
    FigureProgress progress;
    result = search_(figure, goal, never, progress);
    ++runs;
    return result;
  }
  // Records the rows shown and returns the preset choice; nullopt declines every candidate.
  std::optional<std::size_t> choose_candidate(const std::vector<std::string>& shown) override {
    rows = shown;
    return candidate_;
  }

  std::vector<std::string> captions, rows;
  // 99 until choose_goal records the index it was offered.
  std::size_t suggested = 99;
  FigureResult result;
  int runs = 0;

 private:
  FigureSearch search_;
  std::string goal_;
  std::optional<std::size_t> candidate_;
};

// A stage of the figure's columns, bottom up, in stage file 31.
StageRecord figure_stage(const std::array<std::vector<std::string>, columns>& stacks, GoalType type, int target) {
  StageRecord r;
  r.stage_comment = new_stage_comment;
  r.goal_type = type;
  r.goal_target = target;
  for (int x = 1; x <= columns; ++x) {
    const auto& stack = stacks[std::size_t(x - 1)];
    // A column's next free row is one above its top atom: a stack of two gives 3, an empty column
    // gives 1.
    r.next_free_row[x - 1] = int(stack.size()) + 1;
    for (std::size_t y = 0; y < stack.size(); ++y) r.board[cell_index(x, int(y) + 1)] = stack[y];
  }
  // The falling list stays empty and the drop text is derived from it, so the record matches the
  // one the editor shows after loading.
  r.stage_drop_text = drop_text_for(r.falling_list);
  return r;
}

void show_figure(EditorFixture& f, const StageRecord& figure) {
  write_stage(f.dir(), first_own_stage, figure);
  // A yes is queued for the question the load asks, then the stage is loaded and must show
  // unchanged.
  f.ws.answers = {Answer::yes};
  f.editor.データ読み込み(first_own_stage);
  ASSERT_EQ(f.editor.stage(), figure);
}

TEST(FigureStep, HandFiguresGiveRatedStagesTheSolverProvesOrAMessage) {
  struct Case {
    const char* name;
    std::array<std::vector<std::string>, columns> figure;
    GoalType type;
    int target;
    const char* goal;              // the caption chosen
    GoalType built_type;           // the goal of the stages built
    int built_target;
    const char* message;           // when nothing is built
  };
  const Case cases[] = {
      {"water in a row: its own molecule", {{{"H"}, {"O"}, {"H"}, {}, {}}}, GoalType::clear, 0,
       "図の分子を発生させる", GoalType::molecule, 12, nullptr},
      // Water stands in column 2 with the H on its top; it leaves the N of
      // column 3 beside the N of column 4, which make nitrogen.
      {"water, then nitrogen: a chain of two", {{{}, {"O", "H"}, {"H", "N"}, {"N"}, {}}}, GoalType::chain, 2,
       "2連鎖", GoalType::chain, 2, nullptr},
      {"carbon alone forms nothing", {{{"C"}, {"C"}, {"C"}, {}, {}}}, GoalType::clear, 0, "全消し",
       GoalType::none, 0, figure_no_molecule},
      {"hydrogen is found, not water", {{{"H", "H"}, {}, {}, {}, {}}}, GoalType::molecule, 12,
       "分子12番を発生させる", GoalType::none, 0, "この図では分子12番ができません。"},
  };
  // Each case gets a fresh step and a fixture of its own, with the step handed to the editor as
  // its FigureStep.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedFigureStep step(PIRUKAN_STAGEGEN, c.goal);
    EditorFixture f(settings_lines_for(0, 0, true), nullptr, &step);
    const StageRecord figure = figure_stage(c.figure, c.type, c.target);
    show_figure(f, figure);
    // Boxes from loading are cleared, so only the step's own messages are counted.
    f.ws.boxes.clear();
    f.editor.menu_bar.click("図から問題を作る");
    ASSERT_EQ(step.runs, 1);
    // A case that builds nothing shows exactly one box holding the message, ends as no_figure, and
    // leaves the figure in the editor.
    if (c.message) {
      ASSERT_EQ(f.ws.boxes.size(), 1u);
      EXPECT_NE(f.ws.boxes[0].text.find(c.message), std::string::npos) << f.ws.boxes[0].text;
      EXPECT_EQ(step.result.kind, Kind::no_figure);
      EXPECT_EQ(f.editor.stage(), figure);
      continue;
    }
    ASSERT_EQ(step.result.kind, Kind::built) << step.result.reason;
    ASSERT_FALSE(step.result.candidates.empty());
    EXPECT_EQ(step.rows.size(), step.result.candidates.size());
    EXPECT_TRUE(f.ws.boxes.empty());
    // The solver program proves each candidate on its own: it must be clearable, in exactly the
    // least_moves the generator gave.
    const StageSearch solve = solver_search(PIRUKAN_SOLVE, f.dir());
    const std::atomic<bool> never{false};
    for (const FigureCandidate& cand : step.result.candidates) {
      EXPECT_EQ(cand.stage.goal_type, c.built_type);
      EXPECT_EQ(cand.stage.goal_target, c.built_target);
      // Winning first moves lie between 1 and all first moves, and random_win lies in (0, 1].
      EXPECT_GE(cand.winning_first_moves, 1);
      EXPECT_LE(cand.winning_first_moves, cand.first_moves);
      EXPECT_GT(cand.random_win, 0);
      EXPECT_LE(cand.random_win, 1);
      const StageVerdict proof = solve(cand.stage, never);
      EXPECT_EQ(proof.kind, StageVerdict::Kind::clearable) << proof.reason;
      EXPECT_EQ(proof.moves, cand.least_moves);
    }
    // The best fills the window; the hint gets its fewest moves, and the
    // figure comes back with one undo.
    const FigureCandidate& best = step.result.candidates[0];
    StageRecord shown = best.stage;
    // The hint line gets the best's fewest moves: least_moves 2 gives "最短2手、ヒント：…".
    shown.stage_comment = "最短" + std::to_string(best.least_moves) + "手、ヒント：（ここにヒントを書いて下さい。）";
    EXPECT_EQ(f.editor.stage(), shown);
    EXPECT_EQ(f.editor.falling_count, best.stage.falling_count());
    // Filling the window marks the stage modified, and a single undo restores the figure.
    EXPECT_TRUE(f.editor.modified());
    f.editor.元に戻す_click();
    EXPECT_EQ(f.editor.stage(), figure);
  }
}

TEST(FigureStep, TheGoalOfferedFirstIsTheStagesAndNothingRunsWithoutAFigure) {
  struct Case {
    GoalType type;
    int target;
    const char* suggested;
  };
  const Case cases[] = {
      {GoalType::clear, 0, "全消し"},
      {GoalType::chain, 3, "3連鎖"},
      {GoalType::chain, 1, "図の分子を発生させる"},   // a chain of one is a molecule
      {GoalType::chain, 12, "図の分子を発生させる"},  // longer than the generator builds
      {GoalType::molecule, 38, "分子38番を発生させる"},
  };
  for (const Case& c : cases) {
    // Each stage goal gets its list of goals and its suggested index; a chain of 1 or of 12 falls
    // back to the figure's own molecule, as the cases note.
    const std::vector<FigureGoal> goals = figure_goals(c.type, c.target);
    EXPECT_EQ(caption_of(goals.at(suggested_figure_goal(goals, c.type, c.target))), c.suggested);
  }
  // stagegen_goal gives the generator's goal word: molecule 38 is "kind38", the figure's own
  // molecule is "figure".
  EXPECT_EQ(stagegen_goal({GoalType::molecule, 38}), "kind38");
  EXPECT_EQ(stagegen_goal({GoalType::molecule, figure_own_molecule}), "figure");

  ScriptedFigureStep step(PIRUKAN_STAGEGEN, "全消し");
  EditorFixture f(settings_lines_for(0, 0, true), nullptr, &step);
  // Nothing is loaded, so the board is empty: the step shows figure_board_empty and never runs the
  // generator.
  f.editor.menu_bar.click("図から問題を作る");
  EXPECT_EQ(step.runs, 0);
  ASSERT_EQ(f.ws.boxes.size(), 1u);
  EXPECT_EQ(f.ws.boxes[0].text, figure_board_empty);

  // Without the generator the step is not offered.
  EditorFixture without;
  // The default fixture passes no FigureStep, so the menu item is disabled.
  EXPECT_FALSE(without.editor.menu_bar.at("図から問題を作る").enabled);
}

// Each way a run can end is one result; a candidate is read from the stage
// file its line names, and a line that names none is no candidate.
TEST(FigureStep, EachEndOfTheGeneratorIsOneResult) {
  TempFolder out;
  StageRecord stage = figure_stage({{{"H"}, {}, {}, {}, {}}}, GoalType::molecule, 12);
  stage.falling_list = {"O", "H"};
  stage.stage_drop_text = drop_text_for(stage.falling_list);
  // Stage file 1.dat is the file the candidate line names.
  write_stage(out.path(), 1, stage);
  // exited builds the ProgramRun of a program that ended by itself with the given status, output
  // and error text.
  const auto exited = [](int status, std::string text, std::string err = "") {
    ProgramRun r;
    r.exit_status = status;
    r.out = std::move(text);
    r.err = std::move(err);
    return r;
  };
  // Each of these three sets one flag: killed by signal 9, cancelled, or out of time.
  ProgramRun crashed, cancelled, timed_out;
  crashed.signal = 9;
  cancelled.cancelled = true;
  timed_out.timed_out = true;
  // One JSON object per line describes one candidate.
  const std::string line =
      R"({"file":"1.dat","least_moves":2,"first_moves":5,"winning_first_moves":3,"random_win":1.5e-05})";
  struct Case {
    const char* name;
    ProgramRun run;
    Kind kind;
    const char* reason_has;
  };
  // Exit 3 means no figure, with the error text in the reason; exit 2, a signal and a timeout are
  // failures naming their cause; a path leaving the folder and a missing file also fail.
  const Case cases[] = {
      {"built", exited(0, line + "\n"), Kind::built, ""},
      {"nothing", exited(0, ""), Kind::nothing_built, ""},
      {"no figure", exited(3, "", "pirukan-stagegen: the figure forms no molecule\n"), Kind::no_figure, "no molecule"},
      {"refused", exited(2, "", "pirukan-stagegen: bad\n"), Kind::failed, "終了コード2"},
      {"crashed", crashed, Kind::failed, "シグナル9"},
      {"too long", timed_out, Kind::failed, "時間内"},
      {"cancelled", cancelled, Kind::cancelled, ""},
      {"a file outside the folder", exited(0, R"({"file":"../1.dat","least_moves":2,"first_moves":5,"winning_first_moves":3,"random_win":0.5})"),
       Kind::failed, "読めません"},
      {"a file that is not there", exited(0, R"({"file":"2.dat","least_moves":2,"first_moves":5,"winning_first_moves":3,"random_win":0.5})"),
       Kind::failed, "2.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FigureResult r = figure_result_of(c.run, out.path());
    EXPECT_EQ(r.kind, c.kind) << r.reason;
    // An empty reason_has matches any reason, since find("") returns 0.
    EXPECT_NE(r.reason.find(c.reason_has), std::string::npos) << r.reason;
  }
  const FigureResult built = figure_result_of(exited(0, line + "\n"), out.path());
  ASSERT_EQ(built.candidates.size(), 1u);
  // The candidate's stage equals the file read with the editor's falling limit.
  EXPECT_EQ(built.candidates[0].stage, read_stage_file(out.path() / "1.dat", most_falling_for_editor));
  EXPECT_EQ(built.candidates[0].least_moves, 2);
  EXPECT_EQ(built.candidates[0].winning_first_moves, 3);
  EXPECT_DOUBLE_EQ(built.candidates[0].random_win, 1.5e-05);
  // 1.5e-05 shown as a percentage is 0.0015％; 3 of 5 first moves win, and the falling list O, H
  // closes the row.
  EXPECT_EQ(candidate_row(built.candidates[0]), "最短2手　勝てる初手3／5　でたらめに落として勝つ確率0.0015％　落ちる物：O、H");
}

// A cancel kills the generator and everything it started, and its private
// folder goes; the progress shows what the generator has counted so far.
TEST(FigureStep, ACancelledRunIsKilledAndLeavesNothing) {
  TempFolder tmp;
  // The fake generator writes its arguments to args, writes 1 to the file after --progress, then
  // waits on a child sleeping 30 seconds.
  const fs::path args = tmp.path() / "args", fake = tmp.path() / "pirukan-stagegen";
  // Counts one candidate, then hangs with a child of its own.
  std::ofstream(fake) << "#!/bin/sh\nfor a; do echo \"$a\"; done > " << args.string()
                      << "\nwhile [ $# -gt 0 ]; do [ \"$1\" = --progress ] && echo 1 > \"$2\"; shift; done\n"
                      << "sleep 30 & wait\n";
  // owner_all makes the script executable.
  fs::permissions(fake, fs::perms::owner_all);
  const char* old_runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept_runtime = old_runtime ? old_runtime : "";
  ::setenv("XDG_RUNTIME_DIR", tmp.path().c_str(), 1);
  std::atomic<bool> cancelled{false};
  FigureProgress progress;
  int seen = 0;
  // Polls every 20 ms, at most 200 times (about 4 s), until progress shows a found candidate, then
  // sets the cancel flag.
  std::thread canceller([&] {
    for (int i = 0; i < 200 && seen == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      seen = progress.found();
    }
    cancelled = true;
  });
  // The search runs on this thread and returns only once the cancel has ended the run.
  const FigureResult r = stagegen_search(fake)(figure_stage({{{"H"}, {"H"}, {}, {}, {}}}, GoalType::clear, 0),
                                                {GoalType::clear, 0}, cancelled, progress);
  canceller.join();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(r.kind, Kind::cancelled);
  // Progress is back to 0 once the run is over.
  EXPECT_EQ(progress.found(), 0);  // the run is over
  std::vector<std::string> folders;
  for (const auto& e : fs::directory_iterator(tmp.path()))
    if (e.is_directory()) folders.push_back(e.path().filename().string());
  // No folder is left in tmp, so the run's private folder was removed.
  EXPECT_TRUE(folders.empty()) << folders.front();
  std::ifstream given(args);
  std::vector<std::string> words;
  for (std::string w; std::getline(given, w);) words.push_back(w);
  // The first six arguments: the goal word, the board as columns bottom up joined by '/', so H in
  // columns 1 and 2 gives "H/H///", and the pieces.
  const std::vector<std::string> head{"--goal", "clear", "--board", "H/H///", "--pieces", "2-4"};
  ASSERT_GE(words.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(words.begin(), words.begin() + 6), head);
  // Restores XDG_RUNTIME_DIR as it was, or removes it if it was unset.
  if (old_runtime) ::setenv("XDG_RUNTIME_DIR", kept_runtime.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace pirukan::testing
