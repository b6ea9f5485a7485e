// Reading and saving stages: copies byte for byte, what the game reads back,
// damaged files and failed saves that lose nothing, goals without a menu,
// and the clearability check before a save.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <optional>

#include "datafiles/stage_file.h"
#include "editor_fixture.h"

namespace pirukan::testing {
namespace {

// A make-water stage: H in column 1, H under O in column 3, C on top of a
// full column 5, four falling pieces.
const std::vector<std::string> water_stage{
    "\"最短○手、ヒント：水を作れ\"",
    "\"古い表示\"",
    "2,1,3,1,9",
    "\"\",\"\",\"\",\"\",\"C\"",
    "\"\",\"\",\"\",\"\",\"◆\"",
    "\"\",\"\",\"\",\"\",\"◇\"",
    "\"\",\"\",\"\",\"\",\"F\"",
    "\"\",\"\",\"\",\"\",\"Cl\"",
    "\"\",\"\",\"\",\"\",\"S\"",
    "\"\",\"\",\"O\",\"\",\"N\"",
    "\"H\",\"\",\"H\",\"\",\"O\"",
    "3,4,12",
    "\"H\"",
    "\"O\"",
    "\"◇\"",
    "\"H\"",
};

// While it lives, writing a file beyond `bytes` fails (EFBIG), even for root.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead of killing the test process.
  // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
  // back.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lower = old_;
    lower.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lower);
  }
  // The limit is restored before the handler, so the default SIGXFSZ action never returns while
  // the low limit is still in force.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_signal_);
  }

 private:
  rlimit old_{};
  void (*old_signal_)(int);
};

// Each test starts from a loaded editor with stage 12 holding water_stage.
class EditorStageFiles : public EditorFixture, public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(editor.load());
    write_file(stage_path(12), water_stage);
  }
  // read and save queue a Yes for the confirmation question first, so each call goes through.
  void read(int n) {
    ws.answers.push_back(Answer::yes);
    editor.データ読み込み(n);
  }
  void save(int n) {
    ws.answers.push_back(Answer::yes);
    editor.データ書き込み(n);
  }
  // Returns "" when no box has been shown, so the find checks fail with a message instead of
  // reading past an empty vector.
  std::string last_box() const { return ws.boxes.empty() ? "" : ws.boxes.back().text; }
};

// After the read, the save must write the file byte for byte, except the second line. The save
// rebuilds that line from the falling list H, O, ◇, H. The expected file is written by the same
// helper, so line endings match.
TEST_F(EditorStageFiles, ReadAndSavedElsewhereIsTheSameFileButTheDropText) {
  read(12);
  EXPECT_EQ(ws.boxes.back().title, "読み込み");
  EXPECT_EQ(ws.boxes.back().text, "ステージ12を読み込みます。よろしいですか？");
  save(31);
  EXPECT_EQ(ws.boxes.back().title, "保存");
  EXPECT_EQ(ws.boxes.back().text, "ステージ31に保存します。よろしいですか？");
  std::vector<std::string> expected = water_stage;
  expected[1] = "\"落ちる物：H、O、◇、H\"";
  EXPECT_EQ(read_bytes(stage_path(31)), read_bytes([&] {
              write_file(dir() / "expected.dat", expected);
              return dir() / "expected.dat";
            }()));
}

TEST_F(EditorStageFiles, ReadingShowsTheStageAndClearsTheSelection) {
  editor.click(cell_index(2, 1));
  editor.comment_window.set_text("typed before");  // comment_text is not touched
  read(12);
  // Because the read clears the selection, the later 'C' key changes no cell.
  EXPECT_EQ(editor.selected_cell, no_selection);
  editor.key_down('C');
  EXPECT_EQ(editor.Label1[cell_index(2, 1)].text, "");
  EXPECT_EQ(editor.Label1[cell_index(3, 2)].text, "O");
  EXPECT_EQ(editor.Label1[cell_index(3, 2)].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(editor.Label1[first_slot + 2].text, "◇");
  EXPECT_EQ(editor.Label1[first_slot + 4].text, "");
  // The editor's array has six entries, with the file's "2,1,3,1,9" in places 1 to 5 and a leading
  // 0.
  EXPECT_EQ(editor.next_free_row, (std::array<int, 6>{0, 2, 1, 3, 1, 9}));
  EXPECT_EQ(editor.falling_count, 4);
  // "3,4,12" gives goal type molecule, four falling pieces and target 12. A later test shows a
  // first field of 2 giving a chain goal.
  EXPECT_EQ(editor.goal_type, GoalType::molecule);
  EXPECT_EQ(editor.goal_target, 12);
  EXPECT_EQ(editor.stage_comment, "最短○手、ヒント：水を作れ");
  EXPECT_EQ(editor.comment_text, "typed before");
  EXPECT_FALSE(editor.menu_bar.at("全消し").checked);
}

// The H from clicking cell 0 and next_free_row[1] of 2 both remain, so the No left the board as it
// was. The save's No creates no file.
TEST_F(EditorStageFiles, NoOnTheQuestionReadsOrSavesNothing) {
  editor.click(0);
  ws.answers = {Answer::no};
  editor.データ読み込み(12);
  EXPECT_EQ(editor.Label1[0].text, "H");
  EXPECT_EQ(editor.next_free_row[1], 2);
  ws.answers = {Answer::no};
  editor.データ書き込み(31);
  EXPECT_FALSE(std::filesystem::exists(stage_path(31)));
}

TEST_F(EditorStageFiles, TheGameReadsWhatTheEditorSaves) {
  // Cell (1,2) is clicked twice, which cycles it to "C". Column 1 then holds two pieces, so its
  // next row is 3, while columns 3 and 5 hold one each and get 2.
  for (int i : {cell_index(1, 1), cell_index(1, 2), cell_index(1, 2), cell_index(3, 1), cell_index(5, 1)})
    editor.click(i);
  // Clicking three slots gives H, H, H, and the 'O' key changes the last selected slot, giving H,
  // H, O.
  for (int k = 0; k < 3; ++k) editor.click(first_slot + k);
  editor.key_down('O');
  editor.連鎖_click(4);
  save(35);
  const StageRecord game = read_stage_for_game(dir(), 35);
  EXPECT_EQ(game, editor.stage());
  EXPECT_EQ(game.board[cell_index(1, 2)], "C");
  EXPECT_EQ(game.next_free_row, (std::array<int, 5>{3, 1, 2, 1, 2}));
  EXPECT_EQ(game.falling_list, (std::vector<std::string>{"H", "H", "O"}));
  EXPECT_EQ(game.goal_type, GoalType::chain);
  EXPECT_EQ(game.goal_target, 4);
  EXPECT_EQ(game.stage_drop_text, "落ちる物：H、H、O");

  // An empty stage: no board lines, an empty list.
  ステージエディタ fresh(ws, dir());
  // The fresh editor is never loaded. Saving it still writes the new-stage comment, a drop text
  // with nothing after the colon, the clear goal and no pieces.
  ws.answers = {Answer::yes};
  fresh.データ書き込み(36);
  const StageRecord empty = read_stage_for_game(dir(), 36);
  EXPECT_EQ(empty.stage_comment, new_stage_comment);
  EXPECT_EQ(empty.stage_drop_text, "落ちる物：");
  EXPECT_EQ(empty.goal_type, GoalType::clear);
  EXPECT_TRUE(empty.falling_list.empty());
}

// A chain target of 25 lies outside the menu's 1 to 20. Checking 連鎖 3 first leaves a mark that the
// read must clear, yet the value 25 must survive a save.
TEST_F(EditorStageFiles, AChainGoalOutsideTheMenuKeepsItsValueAndNoCheckMark) {
  std::vector<std::string> lines = water_stage;
  lines[11] = "2,4,25";
  write_file(stage_path(13), lines);
  editor.連鎖_click(3);
  read(13);
  EXPECT_EQ(editor.goal_type, GoalType::chain);
  EXPECT_EQ(editor.goal_target, 25);
  EXPECT_FALSE(editor.menu_bar.at("全消し").checked);
  for (int n = 1; n <= 20; ++n) EXPECT_FALSE(editor.menu_bar.at("連鎖", n).checked) << n;
  save(32);
  EXPECT_EQ(read_stage_for_game(dir(), 32).goal_target, 25);
}

TEST_F(EditorStageFiles, ADamagedFileKeepsTheStageAndNamesFileLineAndField) {
  struct Case { const char* name; std::vector<std::string> lines; const char* says; };
  std::vector<std::string> short_file(water_stage.begin(), water_stage.begin() + 13);
  std::vector<std::string> bad_height = water_stage;
  bad_height[2] = "2,1,3,1,10";
  std::vector<std::string> long_list = water_stage;
  long_list[11] = "3,21,12";
  const Case cases[] = {
      {"ends early", short_file, "14 行目"},
      {"height 10", bad_height, "3 行目"},
      {"21 pieces", long_list, "12 行目"},
  };
  // The click sets next_free_row[4] to 2. activate takes the typed comment into stage_comment, so
  // both are "mine" before the failing reads.
  editor.click(cell_index(4, 1));
  editor.comment_window.set_text("mine");
  editor.activate();
  // Every label text must be unchanged after each failed read.
  const auto before = texts();
  for (const Case& c : cases) {
    write_file(stage_path(20), c.lines);
    read(20);
    EXPECT_NE(last_box().find("20.dat"), std::string::npos) << c.name << ": " << last_box();
    EXPECT_NE(last_box().find(c.says), std::string::npos) << c.name << ": " << last_box();
    EXPECT_EQ(texts(), before) << c.name;
    EXPECT_EQ(editor.next_free_row[4], 2) << c.name;
    EXPECT_EQ(editor.stage_comment, "mine") << c.name;
    EXPECT_FALSE(ws.ended) << c.name;
  }
  // A missing file must also be named in the box.
  std::filesystem::remove(stage_path(20));
  read(20);
  EXPECT_NE(last_box().find("20.dat"), std::string::npos) << last_box();
  EXPECT_EQ(texts(), before);
}

TEST_F(EditorStageFiles, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  // Reading 12 and saving it to 31 first means the later save to 31 asks only its usual question.
  read(12);
  save(31);
  const std::string old_file = read_bytes(stage_path(31));
  editor.click(cell_index(2, 1));
  {
    // No file may grow beyond a few bytes: the write fails as on a full disk.
    const FileSizeLimit limit(64);
    save(31);
  }
  EXPECT_EQ(ws.boxes.back().buttons, Buttons::ok);
  EXPECT_NE(last_box().find("保存できませんでした"), std::string::npos) << last_box();
  EXPECT_NE(last_box().find("31.dat"), std::string::npos) << last_box();
  EXPECT_EQ(read_bytes(stage_path(31)), old_file);
  EXPECT_EQ(editor.Label1[cell_index(2, 1)].text, "H");  // still in the window
  EXPECT_FALSE(ws.ended);
  save(32);
  EXPECT_EQ(read_stage_for_game(dir(), 32).board[cell_index(2, 1)], "H");
}

TEST_F(EditorStageFiles, TheTypedCommentIsSavedAndAReadCommentKept) {
  editor.コメント編集_click();
  editor.comment_window.set_text("最短1手");
  editor.comment_window.close_request();
  save(33);
  EXPECT_EQ(read_stage_for_game(dir(), 33).stage_comment, "最短1手");
  read(12);
  save(34);
  EXPECT_EQ(read_stage_for_game(dir(), 34).stage_comment, "最短○手、ヒント：水を作れ");
}

// A hint read from a file may hold what the box takes no more: control
// characters become spaces, which the read says, and the box types on; the
// box stops at the stage's length of a hint.
TEST_F(EditorStageFiles, TheCommentBoxNeverLocks) {
  // A minimal five-line stage with a tab in its comment. The read turns the tab into a space and
  // shows one box saying so.
  write_file(stage_path(20), {"\"最短1手\t水\"", "\"\"", "1,1,1,1,1", "1,1,0", "\"H\""});
  read(20);
  EXPECT_EQ(last_box(), control_characters_replaced);
  EXPECT_EQ(editor.stage_comment, "最短1手 水");
  editor.コメント編集_click();
  editor.comment_window.type("を");
  EXPECT_EQ(editor.comment_text, "最短1手 水を");

  // set_text accepts a text of exactly longest_stage_text bytes, the typed "b" is dropped, and the
  // full text is saved.
  EXPECT_TRUE(editor.comment_window.set_text(std::string(longest_stage_text, 'a')));
  editor.comment_window.type("b");
  EXPECT_EQ(editor.comment_text, std::string(longest_stage_text, 'a'));
  editor.comment_window.close_request();
  save(33);
  EXPECT_EQ(read_stage_for_game(dir(), 33).stage_comment, std::string(longest_stage_text, 'a'));
}

// A solver that answers what the test says and counts its calls.
class FixedCheck : public StageCheck {
 public:
  StageVerdict verdict;
  int calls = 0;
  // Returns the same verdict on every call and counts the calls.
  StageVerdict check(const StageRecord&) override {
    ++calls;
    return verdict;
  }
};

class Clearability : public ::testing::Test {
 protected:
  FixedCheck solver;
  // Settings with the completed course plus a solver pointer, which enables the 解けるか確認 item.
  EditorFixture f{settings_lines_for(0, 0, true), &solver};
  void SetUp() override { ASSERT_TRUE(f.editor.load()); }
};

// With the placeholder comment, a clearable 3 gives a Yes/No box, and Yes writes 最短3手 into the
// comment. Checking again finds nothing to replace and shows only an OK box. Undecided shows its
// reason on a second line and leaves the comment alone. Cancelled shows no box.
TEST_F(Clearability, TheCheckSaysTheFewestMovesAndOffersThemToTheComment) {
  EXPECT_TRUE(f.editor.menu_bar.at("解けるか確認").enabled);
  solver.verdict = {StageVerdict::Kind::clearable, 3, ""};
  f.ws.answers = {Answer::yes};
  ASSERT_TRUE(f.editor.menu_bar.click("解けるか確認"));
  ASSERT_EQ(f.ws.boxes.size(), 1u);
  EXPECT_EQ(f.ws.boxes[0].buttons, Buttons::yes_no);
  EXPECT_TRUE(f.ws.boxes[0].text.starts_with("最短3手でクリアできます。")) << f.ws.boxes[0].text;
  EXPECT_EQ(f.editor.stage_comment, "最短3手、ヒント：（ここにヒントを書いて下さい。）");
  f.editor.activate();  // the hand-over keeps it
  EXPECT_EQ(f.editor.stage_comment, "最短3手、ヒント：（ここにヒントを書いて下さい。）");

  f.editor.menu_bar.click("解けるか確認");  // no placeholder left: only said
  EXPECT_EQ(f.ws.boxes.back().text, "最短3手でクリアできます。");
  EXPECT_EQ(f.ws.boxes.back().buttons, Buttons::ok);

  solver.verdict = {StageVerdict::Kind::not_clearable, 0, ""};
  f.editor.menu_bar.click("解けるか確認");
  EXPECT_EQ(f.ws.boxes.back().text, "このステージはクリアできません。");
  solver.verdict = {StageVerdict::Kind::undecided, 0, "60秒では調べきれませんでした。"};
  f.editor.menu_bar.click("解けるか確認");  // neither answer is claimed
  EXPECT_EQ(f.ws.boxes.back().text, "クリアできるか分かりませんでした。\n60秒では調べきれませんでした。");
  EXPECT_EQ(f.editor.stage_comment, "最短3手、ヒント：（ここにヒントを書いて下さい。）");
  const auto shown = f.ws.boxes.size();
  solver.verdict = {StageVerdict::Kind::cancelled, 0, ""};
  f.editor.menu_bar.click("解けるか確認");
  EXPECT_EQ(f.ws.boxes.size(), shown);
}

// Even an empty comment is offered the fewest moves. Undo must take the note back like any other
// edit.
TEST_F(Clearability, AnEmptyCommentIsOfferedTheFewestMoves) {
  f.editor.コメント編集_click();
  f.editor.comment_window.set_text("");
  f.editor.comment_window.close_request();
  solver.verdict = {StageVerdict::Kind::clearable, 4, ""};
  f.ws.answers = {Answer::yes};
  f.editor.menu_bar.click("解けるか確認");
  EXPECT_EQ(f.ws.boxes.back().text, "最短4手でクリアできます。\nコメントに「最短4手」と書きますか？");
  EXPECT_EQ(f.editor.stage_comment, "最短4手");
  f.editor.menu_bar.click("元に戻す");  // the note is an edit like any other
  EXPECT_EQ(f.editor.stage_comment, "");
}

// What the check answers decides the save: a stage without solution is
// saved only on Yes; a check the player cancelled stops the save and says
// so; the old file is then whole.
TEST_F(Clearability, TheCheckDecidesTheSave) {
  using Kind = StageVerdict::Kind;
  struct Case {
    const char* what;
    Kind kind;
    std::deque<Answer> answers;
    bool saved;
    std::string last_box;
  };
  // The first Yes answers the usual save question. Only not_clearable asks a second question.
  // Clearable and undecided save with no further box, and cancelled ends on save_cancelled without
  // writing.
  const Case cases[] = {
      {"no solution, No", Kind::not_clearable, {Answer::yes, Answer::no}, false, "このステージはクリアできません。保存しますか？"},
      {"no solution, Yes", Kind::not_clearable, {Answer::yes, Answer::yes}, true, "このステージはクリアできません。保存しますか？"},
      {"clearable", Kind::clearable, {Answer::yes}, true, "ステージ31に保存します。よろしいですか？"},
      {"undecided", Kind::undecided, {Answer::yes}, true, "ステージ31に保存します。よろしいですか？"},
      {"cancelled", Kind::cancelled, {Answer::yes}, false, save_cancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window holds stage 31 as read, so the save asks no more than
    // its usual question.
    write_file(f.stage_path(31), {"\"old\"", "\"落ちる物：\"", "1,1,1,1,1", "1,0,0"});
    // The cell clicked after the read makes any save change the bytes, so a difference in bytes
    // means a save took place.
    const std::string old = read_bytes(f.stage_path(31));
    f.ws.answers = {Answer::yes};
    f.editor.データ読み込み(31);
    f.editor.click(cell_index(1, 1));
    solver.verdict = {c.kind, 1, "reason"};
    // Clearing the boxes makes the last box the one shown by this save.
    f.ws.boxes.clear();
    f.ws.answers = c.answers;
    f.editor.データ書き込み(31);
    EXPECT_EQ(read_bytes(f.stage_path(31)) != old, c.saved);
    ASSERT_FALSE(f.ws.boxes.empty());
    EXPECT_EQ(f.ws.boxes.back().text, c.last_box);
  }
}

}  // namespace
}  // namespace pirukan::testing
