/*
 * Tests the one-second clock: the countdown in a time match, and the clock stopping outside one.
 * It also tests seconds given back while the board resolves, pause, and time up. The window tests
 * cover the timers at time up, losing focus to another program, and the diamond sparkle. Both
 * fixtures turn on タイムアタック before starting. Clock rebuilds the options itself, and ClockWindow
 * does it through options_changed and the start menu.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

class Clock : public testing::PlayTest {
 protected:
  void start_time_match() {
    settings.タイムアタック.value = 1;
    options = play_options(settings);
    play.start();
  }
};

// The start shows 60, and one tick lowers both the caption and the time display to 59.
TEST_F(Clock, EachFallingSecondCountsDownInTheCaptionAndTheTimeDisplay) {
  start_time_match();
  EXPECT_TRUE(play.state().time_match);
  EXPECT_EQ(record.text(Display::time), "残り60秒");
  play.clock_tick();
  EXPECT_EQ(play.state().time_left, 59);
  EXPECT_EQ(record.text(Display::caption), "タイムマッチ　残り時間59秒");
  EXPECT_EQ(record.text(Display::time), "残り59秒");
}

// Outside a time match, start still runs the clock. Its first tick only stops the clock, without
// counting down or writing a caption.
TEST_F(Clock, OutsideATimeMatchTheFirstTickStopsTheClock) {
  play.start();
  ASSERT_TRUE(play.clocks().clock);
  play.clock_tick();
  EXPECT_FALSE(play.clocks().clock);
  EXPECT_EQ(play.state().time_left, 60);
  EXPECT_FALSE(record.shown.contains(Display::caption));
}

// Ticks during resolution leave time_left at 59, but the display shows one second less. The first
// tick after the board settles brings time_left down to match the display.
TEST_F(Clock, SecondsWhileTheBoardResolvesAreGivenBack) {
  start_time_match();
  play.clock_tick();
  play.key(vk::enter, 0);
  ASSERT_TRUE(play.clocks().clock);  // the clock runs on, the fall does not
  ASSERT_FALSE(play.clocks().fall);
  for (int i = 0; i < 3; ++i) play.clock_tick();
  EXPECT_EQ(play.state().time_left, 59);
  EXPECT_EQ(record.text(Display::time), "残り58秒");  // one less until the fall runs again
  settle();
  play.clock_tick();
  EXPECT_EQ(play.state().time_left, 58);
  EXPECT_EQ(record.text(Display::time), "残り58秒");
}

// Pausing and resuming costs no second, because the clock is stopped in between.
TEST_F(Clock, PauseHoldsTheClock) {
  start_time_match();
  play.key(vk::p, 0);
  EXPECT_FALSE(play.clocks().clock);
  play.key(vk::p, 0);
  EXPECT_TRUE(play.clocks().clock);
  EXPECT_EQ(play.state().time_left, 60);
}

// At time up, every clock stops and the falling cell is emptied. The diamond set as the next atom
// and the second atom both stay on the board.
TEST_F(Clock, TimeUpEndsTheGameAndKeepsTheWaitingPieces) {
  start_time_match();
  play.set_up([&](PlayState& ps) { ps.board.set(next_atom, diamond); });
  const std::string second(play.state().board.text(second_next_atom));
  play.set_up([&](PlayState& ps) { ps.time_left = 1; });
  play.clock_tick();
  EXPECT_EQ(play.state().time_left, 0);
  EXPECT_EQ(record.said(), std::vector<std::string>{"time up"});
  EXPECT_FALSE(play.state().falling_active);
  const Clockwork& c = play.clocks();
  EXPECT_FALSE(c.fall || c.pass || c.frame || c.clock);
  EXPECT_EQ(play.state().board.text(falling_atom), "");
  EXPECT_EQ(play.state().board.text(next_atom), diamond);
  EXPECT_EQ(play.state().board.text(second_next_atom), second);
}

// The window: its timers, caption, menus and sparkle at the end of a time
// match, behind another program, and for the diamonds.
class ClockWindow : public testing::GameTest {
 protected:
  void start_time_match() {
    settings.タイムアタック.value = 1;
    game.options_changed();
    game.menu_bar.click("start");
  }
};

// The diamond left waiting keeps the sparkle timer running even though every game timer is
// stopped.
TEST_F(ClockWindow, TimeUpShowsItsBoxStopsEveryTimerAndReopensTheMenus) {
  start_time_match();
  game.play.set_up([&](PlayState& ps) { ps.board.set(next_atom, diamond); });
  game.play.set_up([&](PlayState& ps) { ps.time_left = 1; });
  game.カウントタイマー.tick();
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "Time UP!!");
  EXPECT_EQ(ws.boxes[0].icon, Icon::information);
  for (Timer* t : {&game.落下タイマー, &game.Timer2, &game.Timer3, &game.カウントタイマー})
    EXPECT_FALSE(t->running()) << t->name();
  EXPECT_EQ(game.caption, "タイムマッチ");
  EXPECT_TRUE(game.menu_bar.at("start").enabled);
  EXPECT_TRUE(game.menu_bar.at("オプション").enabled);
  EXPECT_TRUE(game.menu_bar.at("二番目").enabled);
  EXPECT_FALSE(game.menu_bar.at("ノルマ").enabled);  // left as the start set it
  // The diamond still waiting keeps sparkling.
  EXPECT_TRUE(game.ダイヤの輝き.running());
}

// Losing focus stops the fall and count timers, but Timer2 keeps running so a resolution can still
// finish. When it does, the atom becomes active but waits for activate to restart the fall. A
// paused game stays stopped after activate.
TEST_F(ClockWindow, FocusLostToAnotherProgramHoldsTheFallUntilTheWindowIsActiveAgain) {
  start_time_match();
  game.deactivate();
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  EXPECT_TRUE(game.play.state().falling_active);
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());

  // A resolution ending meanwhile releases the atom but leaves it waiting.
  game.key_down(vk::enter, 0);
  game.deactivate();
  EXPECT_TRUE(game.Timer2.running());
  settle();
  EXPECT_TRUE(game.play.state().falling_active);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());

  // A paused game stays paused.
  game.key_down(vk::p, 0);
  game.deactivate();
  game.activate();
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_TRUE(game.play.state().paused);
}

// Three sparkle ticks change every diamond's colour, on the board and in all three waiting cells,
// while hydrogen keeps its colour. Unchecking 輝く stops the timer and paints every diamond black.
TEST_F(ClockWindow, DiamondsSparkleEverywhereAndTurnBlackWhenSwitchedOff) {
  const int diamonds[] = {cell_index(1, 1), second_next_atom, next_atom, falling_atom};
  game.play.set_up([&](PlayState& ps) {
    for (int i : diamonds) ps.board.set(i, diamond);
  });
  game.play.set_up([&](PlayState& ps) { ps.board.set(cell_index(2, 1), "H"); });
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
