// Stages given whole through the main window: a code pasted or typed is
// played as quota mode plays a course stage, but as stage 0, which leaves
// the course's record and the player's records alone and offers itself
// again once cleared; a bad code changes nothing; the code of any stage in
// play is copied; a stage from a code is saved into one of the player's
// stage files on request.
#include <gtest/gtest.h>

#include "datafiles/stage_code.h"
#include "game_fixture.h"

namespace pirukan {
namespace {

class GivenStage : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    offer_quota();
  }
  StageRecord shipped(int n) { return read_stage_for_game(data.path(), n); }
  std::string last_box() const { return ws.boxes.empty() ? "" : ws.boxes.back().text; }
  bool shown(const std::string& part) const {
    for (const MessageBox& b : ws.boxes)
      if (b.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(GivenStage, APastedCodeIsPlayedAsStageZeroUnderItsTitle) {
  // Stage 20's code, in lower case among spaces, as a chat window may hand it over.
  std::string code = stage_code(shipped(20));
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  ws.set_clipboard("  " + code + "\n");
  game.コードから遊ぶ_click();
  ASSERT_EQ(ws.questions.size(), 1u);
  EXPECT_EQ(ws.questions[0].text, code);  // offered from the clipboard, spaces gone
  const PlayState& now = game.play.state();
  ASSERT_TRUE(now.quota_mode);
  EXPECT_TRUE(game.play.plays_given_stage());
  EXPECT_EQ(now.goal_number, 0);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.menus.ステージ変更->visible);
  EXPECT_FALSE(game.menus.コードから遊ぶ->enabled);
  EXPECT_TRUE(game.menus.問題を保存->enabled);
  EXPECT_EQ(game.stage_in_play(), read_stage_code(code));
  EXPECT_EQ(game.stage_code_in_play(), stage_code(shipped(20)));
  // The announcement: the title, the plain comment, the pieces.
  ASSERT_GE(ws.boxes.size(), 2u);
  const std::string announcement = ws.boxes[ws.boxes.size() - 2].text;
  EXPECT_TRUE(announcement.starts_with("コードの問題\r\n" + std::string(coded_stage_comment) + "\r\n" +
                                       shipped(20).stage_drop_text))
      << announcement;
  EXPECT_EQ(game.指令表示.text.rfind("面：", 0), 0u) << game.指令表示.text;
  for (int i = 0; i < cell_count; ++i) EXPECT_EQ(game.Label1[i].text, shipped(20).board[i]) << i;
}

TEST_F(GivenStage, ItsClearLeavesTheCourseAloneAndOffersItAgainOrEndsQuotaMode) {
  const CourseRecord course = game.play.cleared_stages();
  for (Answer answer : {Answer::yes, Answer::no}) {
    SCOPED_TRACE(answer == Answer::yes ? "again" : "end");
    ASSERT_TRUE(game.play_code(stage_code(shipped(1))));  // an H to drop onto an H
    ws.boxes.clear();
    ws.answers = {Answer::ok, answer};
    ASSERT_TRUE(game.drop_into(3));
    ASSERT_TRUE(game.settle());
    ASSERT_GE(ws.boxes.size(), 2u);
    EXPECT_EQ(ws.boxes[0].text, "ノルマ達成！クリア！！");
    EXPECT_NE(ws.boxes[1].text.find("もう一度"), std::string::npos);
    EXPECT_EQ(game.play.cleared_stages(), course);
    EXPECT_EQ(game.records(), StageRecords{});  // nor the player's records of the course
    EXPECT_FALSE(shown("ゲームオーバー"));
    if (answer == Answer::yes) {
      // The same stage from its start, announced anew.
      EXPECT_TRUE(game.play.plays_given_stage());
      EXPECT_TRUE(game.落下タイマー.running());
      EXPECT_TRUE(shown("コードの問題"));
      EXPECT_EQ(game.Label1[cell_index(3, 1)].text, "H");
    } else {
      EXPECT_FALSE(game.play.state().falling_active);
      EXPECT_FALSE(game.menus.ステージ変更->visible);
      EXPECT_TRUE(game.menus.ノルマ->enabled);
      EXPECT_TRUE(game.menus.コードから遊ぶ->enabled);
      EXPECT_TRUE(game.menus.start->enabled);
    }
  }
  for (int n = 1; n <= last_stage; ++n) EXPECT_FALSE(game.menus.stages[n]->checked) << n;
}

TEST_F(GivenStage, ABadCodeSaysWhyAndChangesNothing) {
  const std::string good = stage_code(shipped(7));
  for (const std::string& bad : {std::string("hello"), good.substr(0, good.size() - 2),
                                 "PK9-" + good.substr(4), std::string("")}) {
    SCOPED_TRACE(bad);
    ws.boxes.clear();
    ws.typed = {bad};
    const Play before = game.play;
    game.コードから遊ぶ_click();
    ASSERT_EQ(ws.boxes.size(), 1u);
    EXPECT_TRUE(ws.boxes[0].text.starts_with("このコードでは遊べません。")) << ws.boxes[0].text;
    EXPECT_TRUE(game.play == before);
  }
  // A cancelled box changes nothing and says nothing.
  ws.boxes.clear();
  ws.typed = {std::nullopt};
  game.コードから遊ぶ_click();
  EXPECT_TRUE(ws.boxes.empty());
  EXPECT_FALSE(game.play.state().quota_mode);
}

TEST_F(GivenStage, ANormalGameIsNeverBrokenOff) {
  game.start();
  const Play before = game.play;
  EXPECT_FALSE(game.play_code(stage_code(shipped(1))));
  EXPECT_TRUE(game.play == before);
}

TEST_F(GivenStage, TheCodeOfACourseStageInPlayIsCopied) {
  EXPECT_EQ(game.stage_code_in_play(), std::nullopt);  // outside quota mode
  game.ノルマ_click();
  ASSERT_TRUE(game.ステージ選択(12));
  game.コードをコピー_click();
  EXPECT_EQ(ws.clipboard(), stage_code(shipped(12)));
  EXPECT_NE(last_box().find(ws.clipboard()), std::string::npos);
  // From the stage menu a copied code replaces the course stage between pieces.
  ASSERT_TRUE(game.play_code(ws.clipboard()));
  EXPECT_TRUE(game.play.plays_given_stage());
  ASSERT_TRUE(game.ステージ選択(12));  // and the course is a stage menu away
  EXPECT_FALSE(game.play.plays_given_stage());
}

TEST_F(GivenStage, AStageFromACodeIsSavedIntoAPlayersStageOnlyWhenConfirmed) {
  const StageRecord before = shipped(33);
  testing::mark_cleared(game.play, {33}, true);
  game.menus.stages[33]->checked = true;
  ASSERT_TRUE(game.play_code(stage_code(shipped(4))));
  ws.answers = {Answer::no};
  game.問題を保存_click(33);
  EXPECT_EQ(shipped(33), before);
  EXPECT_TRUE(game.play.cleared_stages()[33]);
  EXPECT_NE(ws.boxes.back().text.find("ステージ33を、この問題で置き換えます"), std::string::npos);
  ws.answers = {Answer::yes};
  game.問題を保存_click(33);
  StageRecord saved = shipped(4);
  saved.stage_comment = coded_stage_comment;
  EXPECT_EQ(shipped(33), saved);
  EXPECT_NE(last_box().find("ステージ33に保存しました"), std::string::npos);
  // The check mark was the old stage's.
  EXPECT_FALSE(game.play.cleared_stages()[33]);
  EXPECT_FALSE(game.menus.stages[33]->checked);
  // A course stage in play is the course's, not the player's to copy over.
  ASSERT_TRUE(game.ステージ選択(5));
  EXPECT_FALSE(game.menus.問題を保存->enabled);
  game.問題を保存_click(34);
  EXPECT_EQ(shipped(34), read_stage_for_game(PIRUKAN_SOURCE_DIR "/データ", 34));
}

}  // namespace
}  // namespace pirukan
