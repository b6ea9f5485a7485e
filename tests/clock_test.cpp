#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

class Clock : public testing::GameTest {
 protected:
  void start_time_match() {
    settings.タイムアタック.value = 1;
    game.menu_bar.click("start");
  }
};

TEST_F(Clock, EachFallingSecondCountsDownInTheCaptionAndTheLabel) {
  start_time_match();
  EXPECT_EQ(game.残り時間表示.text, "残り60秒");
  game.カウントタイマー.tick();
  EXPECT_EQ(game.play.time_left, 59);
  EXPECT_EQ(game.caption, "タイムマッチ　残り時間59秒");
  EXPECT_EQ(game.残り時間表示.text, "残り59秒");
}

TEST_F(Clock, OutsideATimeMatchTheFirstTickStopsTheClock) {
  game.menu_bar.click("start");
  ASSERT_TRUE(game.カウントタイマー.running());
  game.カウントタイマー.tick();
  EXPECT_FALSE(game.カウントタイマー.running());
  EXPECT_EQ(game.play.time_left, 60);
  EXPECT_EQ(game.caption, program_title);
}

TEST_F(Clock, SecondsWhileTheBoardResolvesAreGivenBack) {
  start_time_match();
  game.カウントタイマー.tick();
  game.key_down(vk::enter, 0);
  ASSERT_TRUE(game.カウントタイマー.running());  // the clock runs on, the fall does not
  for (int i = 0; i < 3; ++i) game.カウントタイマー.tick();
  EXPECT_EQ(game.play.time_left, 59);
  EXPECT_EQ(game.残り時間表示.text, "残り58秒");  // one less until the fall runs again
  settle();
  game.カウントタイマー.tick();
  EXPECT_EQ(game.play.time_left, 58);
  EXPECT_EQ(game.残り時間表示.text, "残り58秒");
}

TEST_F(Clock, PauseHoldsTheClock) {
  start_time_match();
  game.key_down(vk::p, 0);
  EXPECT_FALSE(game.カウントタイマー.running());
  game.key_down(vk::p, 0);
  EXPECT_TRUE(game.カウントタイマー.running());
  EXPECT_EQ(game.play.time_left, 60);
}

TEST_F(Clock, TimeUpEndsTheGameAndKeepsTheWaitingPieces) {
  start_time_match();
  game.play.board.set(next_atom, diamond);
  const std::string second(game.play.board.text(second_next_atom));
  game.play.time_left = 1;
  game.カウントタイマー.tick();
  EXPECT_EQ(game.play.time_left, 0);
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "Time UP!!");
  EXPECT_EQ(ws.boxes[0].icon, Icon::information);
  EXPECT_FALSE(game.play.falling_active);
  for (Timer* t : {&game.落下タイマー, &game.Timer2, &game.Timer3, &game.カウントタイマー})
    EXPECT_FALSE(t->running()) << t->name();
  EXPECT_EQ(game.play.board.text(falling_atom), "");
  EXPECT_EQ(game.play.board.text(next_atom), diamond);
  EXPECT_EQ(game.play.board.text(second_next_atom), second);
  EXPECT_EQ(game.caption, "タイムマッチ");
  EXPECT_TRUE(game.menu_bar.at("start").enabled);
  EXPECT_TRUE(game.menu_bar.at("オプション").enabled);
  EXPECT_TRUE(game.menu_bar.at("二番目").enabled);
  EXPECT_FALSE(game.menu_bar.at("ノルマ").enabled);  // left as the start set it
  // The diamond still waiting keeps sparkling.
  EXPECT_TRUE(game.ダイヤの輝き.running());
}

TEST_F(Clock, FocusLostToAnotherProgramHoldsTheFallUntilTheWindowIsActiveAgain) {
  start_time_match();
  game.deactivate();
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  EXPECT_TRUE(game.play.falling_active);
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());

  // A resolution ending meanwhile releases the atom but leaves it waiting.
  game.key_down(vk::enter, 0);
  game.deactivate();
  EXPECT_TRUE(game.Timer2.running());
  settle();
  EXPECT_TRUE(game.play.falling_active);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());

  // A paused game stays paused.
  game.key_down(vk::p, 0);
  game.deactivate();
  game.activate();
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_TRUE(game.play.paused);
}

TEST_F(Clock, DiamondsSparkleEverywhereAndTurnBlackWhenSwitchedOff) {
  const int diamonds[] = {cell_index(1, 1), second_next_atom, next_atom, falling_atom};
  for (int i : diamonds) game.play.board.set(i, diamond);
  game.play.board.set(cell_index(2, 1), "H");
  game.render();
  const Rgb hydrogen = game.Label1[cell_index(2, 1)].colour;
  for (int tick = 0; tick < 3; ++tick) game.ダイヤの輝き.tick();
  for (int i : diamonds) EXPECT_NE(game.Label1[i].colour, black) << i;
  EXPECT_EQ(game.Label1[cell_index(2, 1)].colour, hydrogen);

  game.menu_bar.click("輝く");
  EXPECT_FALSE(game.menu_bar.at("輝く").checked);
  EXPECT_FALSE(game.ダイヤの輝き.running());
  for (int i : diamonds) EXPECT_EQ(game.Label1[i].colour, black) << i;
  game.menu_bar.click("輝く");
  EXPECT_TRUE(game.ダイヤの輝き.running());
}

}  // namespace
}  // namespace pirukan
