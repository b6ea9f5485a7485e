#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

class Fall : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
  }
  const Rect& falling_place() { return game.Label1[falling_atom].place; }
};

TEST_F(Fall, StartDrawsThreePiecesAndShowsTheFallingAtomAtTheTopOfColumnThree) {
  for (int piece : {falling_atom, next_atom, second_next_atom})
    EXPECT_FALSE(game.play.board.text(piece).empty());
  EXPECT_EQ(falling_place().left, 2160);
  EXPECT_EQ(falling_place().top, 960);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_EQ(game.落下タイマー.interval(), 1000);
  EXPECT_FALSE(game.menu_bar.at("start").enabled);
  EXPECT_FALSE(game.menu_bar.at("オプション").enabled);
  EXPECT_FALSE(game.menu_bar.at("二番目").enabled);
}

TEST_F(Fall, FallsAQuarterCellPerTickAndLandsOnTheFloor) {
  game.落下タイマー.tick();
  EXPECT_EQ(game.play.fall_step, 1);
  EXPECT_EQ(falling_place().top, 960 + 180);
  for (int i = 0; i < 3; ++i) game.落下タイマー.tick();
  EXPECT_EQ(game.play.fall_y, 7);
  EXPECT_EQ(game.play.fall_step, 0);
  // 7 rows of 4 ticks reach row 1; the next tick lands.
  for (int i = 0; i < 6 * 4; ++i) game.落下タイマー.tick();
  EXPECT_EQ(game.play.fall_y, 1);
  const std::string falling(game.play.board.text(falling_atom));
  const std::string next(game.play.board.text(next_atom));
  game.落下タイマー.tick();
  EXPECT_EQ(game.play.board.記号取得(3, 1), falling);
  EXPECT_EQ(game.play.board.text(falling_atom), next);
  EXPECT_EQ(game.play.next_free_row[3], 2);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_TRUE(game.Timer2.running());
  EXPECT_EQ(falling_place().left, 6000);
  EXPECT_EQ(falling_place().top, 840);
}

TEST_F(Fall, AtomReleasedOverAColumnFilledToRowSevenLandsOnTheFirstTick) {
  game.play.next_free_row[3] = 8;
  game.落下タイマー.tick();
  EXPECT_TRUE(game.Timer2.running());
  EXPECT_EQ(game.play.next_free_row[3], 9);
}

TEST_F(Fall, SidewaysMovesStayOnTheBoardAndOutOfFullerColumns) {
  for (int i = 0; i < 4; ++i) game.play.右();
  EXPECT_EQ(game.play.fall_x, 5);
  for (int i = 0; i < 6; ++i) game.play.左();
  EXPECT_EQ(game.play.fall_x, 1);

  struct Case {
    int fall_y, fall_step, column4_free_row;
    bool may_enter;
  };
  const Case cases[] = {
      {7, 0, 7, true}, {7, 1, 7, false}, {7, 3, 7, false}, {7, 2, 6, true}, {6, 0, 8, false}};
  for (const Case& c : cases) {
    game.play.fall_x = 3;
    game.play.fall_y = std::int16_t(c.fall_y);
    game.play.fall_step = std::uint8_t(c.fall_step);
    game.play.next_free_row[4] = std::int16_t(c.column4_free_row);
    game.play.右();
    EXPECT_EQ(game.play.fall_x, c.may_enter ? 4 : 3)
        << "row " << c.fall_y << " step " << c.fall_step << " free " << c.column4_free_row;
    game.render();
    EXPECT_EQ(falling_place().left, 720 * game.play.fall_x);
  }
}

TEST_F(Fall, EnterDropsAtOnceForTwentyFivePointsAndSlowsTheFall) {
  game.key_down(vk::enter, 0);
  EXPECT_EQ(game.play.score, 25);
  EXPECT_EQ(game.play.fall_suppression, 1001);
  EXPECT_EQ(game.落下タイマー.interval(), 1001);
  EXPECT_EQ(game.落下抑制度表示.text, "1001");
  EXPECT_EQ(game.play.next_free_row[3], 2);
  EXPECT_FALSE(game.play.board.記号取得(3, 1).empty());
  EXPECT_TRUE(game.Timer2.running());
}

TEST_F(Fall, DownStepsForOnePointAndKeysNeedTheFall) {
  game.key_down(vk::down, 0);
  EXPECT_EQ(game.play.score, 1);
  EXPECT_EQ(game.play.fall_step, 1);
  game.key_down(vk::enter, 0);
  const int score = game.play.score;
  for (int key : {vk::enter, vk::down, vk::left, vk::right}) game.key_down(key, 0);
  EXPECT_EQ(game.play.score, score);  // the board resolves: no key acts
  EXPECT_EQ(game.play.fall_x, 3);
}

TEST_F(Fall, HardDropCapsTheSuppressionAtThreeThousand) {
  game.play.fall_suppression = 3000;
  game.key_down(vk::enter, 0);
  EXPECT_EQ(game.play.fall_suppression, 3000);
}

TEST_F(Fall, CycleWithoutMoleculeReleasesTheNextAtom) {
  drop("◇", 3);
  game.Timer2.tick();
  EXPECT_EQ(game.play.chain_count, 1);
  EXPECT_TRUE(game.play.falling_active);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_EQ(game.Timer2.interval(), 1);
  EXPECT_EQ(game.play.fall_x, 3);
  EXPECT_EQ(game.play.fall_y, 8);
  EXPECT_EQ(falling_place().top, 960);
}

TEST_F(Fall, DisabledWindowLeavesTheRestartToActivation) {
  drop("◇", 3);
  game.enabled = false;
  game.Timer2.tick();
  EXPECT_TRUE(game.play.falling_active);
  EXPECT_FALSE(game.落下タイマー.running());
  game.enabled = true;
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());
}

TEST_F(Fall, FullColumnThreeEndsTheGameAtTheEndOfTheCycle) {
  put_board({"", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇"});
  game.play.board.set(second_next_atom, "S");
  drop("◇", 3);
  EXPECT_EQ(game.play.next_free_row[3], 9);
  settle();
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "ゲームオーバー");
  EXPECT_EQ(ws.boxes[0].icon, Icon::information);
  EXPECT_FALSE(game.play.falling_active);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  EXPECT_EQ(game.play.board.text(falling_atom), "");
  EXPECT_EQ(game.play.board.text(next_atom), "");
  EXPECT_FALSE(game.play.board.text(second_next_atom).empty());
  EXPECT_TRUE(game.menu_bar.at("start").enabled);
  EXPECT_TRUE(game.menu_bar.at("オプション").enabled);
  EXPECT_TRUE(game.menu_bar.at("二番目").enabled);
}

TEST_F(Fall, FullColumnElsewhereDoesNotEndTheGame) {
  put_board({"", ". ◇", ". ◆", ". ◇", ". ◆", ". ◇", ". ◆", ". ◇"});
  drop("◆", 2);
  settle();
  EXPECT_TRUE(ws.boxes.empty());
  EXPECT_TRUE(game.play.falling_active);
}

TEST_F(Fall, QuotaMenuAfterGameOverFollowsItsRule) {
  struct Case {
    int fluorine, set, time_match;
    bool enabled;
  };
  for (const Case& c : {Case{1, 0, 0, true}, Case{0, 0, 0, false}, Case{1, 2, 0, false}, Case{1, 0, 1, false}}) {
    settings.F原子.value = c.fluorine;
    settings.発生_selected = c.set;
    settings.タイムアタック.value = c.time_match;
    game.play.ゲームオーバー();
    EXPECT_EQ(game.menu_bar.at("ノルマ").enabled, c.enabled) << c.fluorine << c.set << c.time_match;
  }
}

class Quit : public Fall {};

TEST_F(Quit, NoResumesTheTimersAsTheyWere) {
  drop("◇", 3);
  ws.answers = {Answer::no};
  game.key_down(vk::escape, 0);
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].title, "終了するの？");
  EXPECT_EQ(ws.boxes[0].text, "作成途中の分子を崩壊させます。\nよろしいですか？");
  EXPECT_EQ(ws.boxes[0].buttons, Buttons::yes_no);
  EXPECT_EQ(ws.boxes[0].default_answer, Answer::no);
  EXPECT_TRUE(game.Timer2.running());
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());  // started with the game
  EXPECT_FALSE(ws.ended);
}

TEST_F(Quit, CloseBoxAsksAndYesEndsWithAQuitSound) {
  ws.answers = {Answer::yes};
  game.close_request();
  EXPECT_TRUE(ws.ended);
  ASSERT_EQ(ws.sounds.size(), 1u);
  EXPECT_TRUE(ws.sounds[0] == "効果音\\終了音.WAV" || ws.sounds[0] == "効果音\\終了音２.WAV");
}

TEST_F(Quit, TheCloseBoxIsDeadWhileAnotherWindowHasTheGameDisabled) {
  game.enabled = false;  // as under the name entry
  game.close_request();
  EXPECT_TRUE(ws.boxes.empty());
  EXPECT_FALSE(ws.ended);
}

}  // namespace
}  // namespace pirukan
