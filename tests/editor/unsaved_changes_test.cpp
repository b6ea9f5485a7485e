// Nothing is lost by a slip: undo and redo of every kind of edit, the
// marks of unsaved changes, and a question before each way that would drop
// an edit or replace another stage's file.
#include <gtest/gtest.h>

#include <functional>

#include "datafiles/stage_file.h"
#include "editor/moves_note.h"
#include "editor_fixture.h"

namespace pirukan::testing {
namespace {

class UnsavedChanges : public EditorFixture, public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(editor.load()); }
  // A stage unlike the new one: water on the bottom row, a chain goal.
  void write_other_stage(int n) {
    StageRecord r = empty_stage();
    r.board[cell_index(1, 1)] = "H";
    r.next_free_row[0] = 2;
    r.goal_type = GoalType::chain;
    r.goal_target = 2;
    r.falling_list = {"O"};
    r.stage_comment = "別のステージ";
    write_stage(dir(), n, r);
  }
  const MessageBox& last_box() const { return ws.boxes.back(); }
};

TEST_F(UnsavedChanges, UndoAndRedoOverMixedEditsGiveBackEachStageExactly) {
  struct Edit {
    const char* what;
    std::function<void(ステージエディタ&)> run;
  };
  const Edit edits[] = {
      {"cell added", [](ステージエディタ& e) { e.click(cell_index(2, 1)); }},
      {"cell cycled", [](ステージエディタ& e) { e.click(cell_index(2, 1)); }},
      {"letter key", [](ステージエディタ& e) { e.key_down('L'); }},
      {"slot added", [](ステージエディタ& e) { e.click(first_slot); }},
      {"slot cycled", [](ステージエディタ& e) { e.click(first_slot); }},
      {"chain goal", [](ステージエディタ& e) { e.menu_bar.click("連鎖", 4); }},
      {"comment", [](ステージエディタ& e) {
         e.コメント編集_click();
         e.comment_window.set_text("水を作れ");
         e.comment_window.close_request();
       }},
      {"clear goal", [](ステージエディタ& e) { e.menu_bar.click("全消し"); }},
      {"diamond key", [](ステージエディタ& e) { e.key_down('D'); }},
      {"diamond removed", [](ステージエディタ& e) { e.click(first_slot); }},
  };
  std::vector<StageRecord> states{editor.stage()};
  for (const Edit& edit : edits) {
    edit.run(editor);
    ASSERT_NE(editor.stage(), states.back()) << edit.what;
    states.push_back(editor.stage());
  }
  // Events that change nothing make no step of their own.
  editor.click(cell_index(4, 5));
  editor.key_down('S');
  editor.menu_bar.click("全消し");

  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_TRUE(editor.menu_bar.click("元に戻す")) << i;
    EXPECT_EQ(editor.stage(), states[i]) << "undo to " << i;
    EXPECT_EQ(editor.selected_cell, no_selection);
  }
  EXPECT_FALSE(editor.menu_bar.at("元に戻す").enabled);
  EXPECT_FALSE(editor.modified());
  // The menus and labels follow the stage they show.
  EXPECT_TRUE(editor.menu_bar.at("全消し").checked);
  EXPECT_EQ(editor.Label1[cell_index(2, 1)].text, "");
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(editor.menu_bar.click("やり直す")) << i;
    EXPECT_EQ(editor.stage(), states[i]) << "redo to " << i;
  }
  EXPECT_FALSE(editor.menu_bar.at("やり直す").enabled);

  // A new edit after an undo forgets what was undone.
  editor.menu_bar.click("元に戻す");
  editor.menu_bar.click("元に戻す");
  editor.click(cell_index(5, 1));
  EXPECT_FALSE(editor.menu_bar.at("やり直す").enabled);
  editor.menu_bar.click("元に戻す");
  EXPECT_EQ(editor.stage(), states[states.size() - 3]);
}

TEST_F(UnsavedChanges, TheTitleAndTheStatusLineSayWhatIsSaved) {
  write_other_stage(12);
  struct Step {
    const char* what;
    std::function<void(UnsavedChanges&)> run;
    bool modified;
    std::string status;
  };
  const Step steps[] = {
      {"new", [](UnsavedChanges&) {}, false, "指令：全消しすべし。"},
      {"edit", [](UnsavedChanges& t) { t.editor.click(cell_index(1, 1)); }, true,
       "指令：全消しすべし。　保存していない変更があります。"},
      {"saved", [](UnsavedChanges& t) {
         t.ws.answers = {Answer::yes};
         t.editor.データ書き込み(31);
       }, false, "指令：全消しすべし。　ステージ31に保存しました。"},
      {"edited after the save", [](UnsavedChanges& t) { t.editor.menu_bar.click("連鎖", 3); }, true,
       "指令：3連鎖すべし。　保存していない変更があります。"},
      {"undone to the saved stage", [](UnsavedChanges& t) { t.editor.menu_bar.click("元に戻す"); }, false,
       "指令：全消しすべし。　ステージ31に保存しました。"},
      {"undone past it", [](UnsavedChanges& t) { t.editor.menu_bar.click("元に戻す"); }, true,
       "指令：全消しすべし。　保存していない変更があります。"},
      {"read", [](UnsavedChanges& t) {
         t.ws.answers = {Answer::yes};
         t.editor.データ読み込み(12);
       }, false, "指令：2連鎖すべし。　ステージ12を読み込みました。"},
      {"new stage", [](UnsavedChanges& t) { t.editor.menu_bar.click("新規"); }, false, "指令：全消しすべし。"},
  };
  for (const Step& s : steps) {
    s.run(*this);
    EXPECT_EQ(editor.modified(), s.modified) << s.what;
    EXPECT_EQ(editor.status_line(), s.status) << s.what;
    EXPECT_EQ(editor.window_title(), (s.modified ? "*" : "") + editor.caption) << s.what;
  }
  EXPECT_EQ(editor.stage(), empty_stage());
  EXPECT_FALSE(editor.menu_bar.at("元に戻す").enabled);  // a read or a new stage begins afresh
}

// Each way out of an edited stage asks first, with No as the default: the
// default answer keeps the edit. Without an edit, the usual question (or
// none) and the usual default.
TEST_F(UnsavedChanges, EveryWayThatWouldLoseAnEditAsksFirst) {
  write_other_stage(12);
  struct Way {
    const char* what;
    std::function<void(ステージエディタ&)> run;
    std::string question;       // when there is an edit
    std::string plain_question; // without one ("" for none)
  };
  const Way ways[] = {
      {"close box", [](ステージエディタ& e) { e.close_request(); },
       "保存していない変更があります。保存せずに終了しますか？", "終了してもよろしいですか？"},
      {"終了", [](ステージエディタ& e) { e.menu_bar.click("終了"); },
       "保存していない変更があります。保存せずに終了しますか？", "終了してもよろしいですか？"},
      {"read", [](ステージエディタ& e) { e.menu_bar.click("読む1", 12); },
       "保存していない変更があります。保存せずにステージ12を読み込みますか？",
       "ステージ12を読み込みます。よろしいですか？"},
      {"新規", [](ステージエディタ& e) { e.menu_bar.click("新規"); },
       "保存していない変更があります。保存せずに新しいステージにしますか？", ""},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    ws.answers = {Answer::yes};
    editor.データ読み込み(12);
    ws.boxes.clear();
    w.run(editor);  // unchanged: the usual question, if any
    if (w.plain_question.empty()) {
      EXPECT_TRUE(ws.boxes.empty());
    } else {
      ASSERT_EQ(ws.boxes.size(), 1u);
      EXPECT_EQ(last_box().text, w.plain_question);
      EXPECT_EQ(last_box().default_answer, Answer::yes);
    }
    ws.ended = false;
    ws.answers = {Answer::yes};
    editor.データ読み込み(12);
    editor.click(cell_index(5, 1));
    const StageRecord edited = editor.stage();
    ws.boxes.clear();
    w.run(editor);  // the default answer
    ASSERT_EQ(ws.boxes.size(), 1u);
    EXPECT_EQ(last_box().text, w.question);
    EXPECT_EQ(last_box().buttons, Buttons::yes_no);
    EXPECT_EQ(last_box().default_answer, Answer::no);
    EXPECT_EQ(editor.stage(), edited);
    EXPECT_FALSE(ws.ended);
    ws.answers = {Answer::yes};
    w.run(editor);  // Yes drops the edit
    EXPECT_TRUE(ws.ended || editor.stage() != edited);
    ws.ended = false;
  }
}

TEST_F(UnsavedChanges, SavingOverAnotherStageAsksFirst) {
  write_other_stage(31);
  write_other_stage(32);
  editor.click(cell_index(3, 1));
  const std::string old = read_bytes(stage_path(31));
  editor.データ書き込み(31);  // the default answer keeps the file
  EXPECT_EQ(last_box().text, "ステージ31には別のステージがあります。上書きしますか？");
  EXPECT_EQ(last_box().default_answer, Answer::no);
  EXPECT_EQ(read_bytes(stage_path(31)), old);

  ws.answers = {Answer::yes};
  editor.データ書き込み(33);  // an empty slot: the usual question
  EXPECT_EQ(last_box().text, "ステージ33に保存します。よろしいですか？");
  EXPECT_EQ(last_box().default_answer, Answer::yes);
  editor.click(cell_index(3, 1));
  ws.answers = {Answer::yes};
  editor.データ書き込み(33);  // the slot the stage was saved to
  EXPECT_EQ(last_box().text, "ステージ33に保存します。よろしいですか？");
  EXPECT_EQ(read_stage_for_editor(dir(), 33), editor.stage());

  ws.answers = {Answer::yes, Answer::yes};
  editor.データ読み込み(32);
  editor.click(cell_index(3, 1));
  editor.データ書き込み(32);  // the slot it was read from
  EXPECT_EQ(last_box().text, "ステージ32に保存します。よろしいですか？");
  EXPECT_EQ(read_stage_for_editor(dir(), 32), editor.stage());
  ws.answers = {Answer::yes};
  editor.データ書き込み(34);  // no file yet
  ws.answers = {Answer::yes};
  editor.データ読み込み(33);
  editor.データ書き込み(34);  // 34 holds another stage than 33
  EXPECT_EQ(last_box().text, "ステージ34には別のステージがあります。上書きしますか？");

  write_file(stage_path(35), {"\"damaged\""});
  editor.データ書き込み(35);  // an unreadable file is somebody's file too
  EXPECT_EQ(last_box().text, "ステージ35には別のステージがあります。上書きしますか？");
  EXPECT_EQ(read_bytes(stage_path(35)), "\"damaged\"\r\n");
}

TEST(MovesNote, OffersToWriteTheFewestMovesWhereTheHintHasRoomForThem) {
  struct Case {
    std::string comment;
    int moves;
    std::optional<std::string> question, comment_after;
  };
  const std::string full(longest_stage_text - 4, 'x');
  const Case cases[] = {
      {"", 3, "コメントに「最短3手」と書きますか？", "最短3手"},
      {"最短○手、ヒント：水", 12, "コメントの「最短○手」を「最短12手」にしますか？", "最短12手、ヒント：水"},
      {"最短5手。水", 3, "コメントの「最短5手」を「最短3手」にしますか？", "最短3手。水"},
      {"最短3手。水", 3, std::nullopt, std::nullopt},
      {"ヒント：最短○手", 3, std::nullopt, std::nullopt},
      {"最短手", 3, std::nullopt, std::nullopt},
      {"最短5", 3, std::nullopt, std::nullopt},
      {"最短9手" + full, 10, std::nullopt, std::nullopt},  // would pass the length of a hint
  };
  for (const Case& c : cases) {
    const auto note = moves_note(c.comment, c.moves);
    ASSERT_EQ(note.has_value(), c.question.has_value()) << c.comment;
    if (!note) continue;
    EXPECT_EQ(note->question, *c.question);
    EXPECT_EQ(note->comment, *c.comment_after);
  }
}

}  // namespace
}  // namespace pirukan::testing
