/*
 * Tests the falling atom first on the engine alone, then through the main window. The Fall tests
 * start a game, drive it with ticks (下), keys and direct state overrides (set_up), then read the
 * state and clocks. The FallWindow and Quit tests click "start" on a loaded window and check
 * timers, label places, menus and the message boxes and sounds the recording window system keeps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

// Each test begins with a game already started, so an atom is already falling in column 3.
class Fall : public testing::PlayTest {
 protected:
  void SetUp() override { play.start(); }
};

TEST_F(Fall, StartDrawsThreePiecesAndReleasesTheFirstAtTheTopOfColumnThree) {
  for (int piece : {falling_atom, next_atom, second_next_atom})
    EXPECT_FALSE(play.state().board.text(piece).empty());
  EXPECT_TRUE(play.state().falling_in_beaker);
  EXPECT_EQ(play.state().fall_x, 3);
  EXPECT_EQ(play.state().fall_y, 8);
  EXPECT_TRUE(play.clocks().fall);
  EXPECT_EQ(play.state().fall_suppression, 1000);
  EXPECT_GT(play.clocks().fall_interval_set, 0u);
}

// Each tick adds one quarter to fall_step; the fourth quarter lowers fall_y by one and resets the
// step. The atom lands on the tick after it reaches the column's next free row at step 0, and that
// atom's symbol is written into the cell.
TEST_F(Fall, FallsAQuarterCellPerTickAndLandsOnTheFloor) {
  play.下();
  EXPECT_EQ(play.state().fall_step, 1);
  for (int i = 0; i < 3; ++i) play.下();
  EXPECT_EQ(play.state().fall_y, 7);
  EXPECT_EQ(play.state().fall_step, 0);
  // 7 rows of 4 ticks reach row 1; the next tick lands.
  for (int i = 0; i < 6 * 4; ++i) play.下();
  EXPECT_EQ(play.state().fall_y, 1);
  EXPECT_TRUE(play.clocks().fall);
  const std::string falling(play.state().board.text(falling_atom));
  const std::string next(play.state().board.text(next_atom));
  // The landing tick: the next atom moves into the falling slot, the column's free row rises to 2,
  // and the fall clock gives way to the resolution pass.
  play.下();
  EXPECT_EQ(play.state().board.記号取得(3, 1), falling);
  EXPECT_EQ(play.state().board.text(falling_atom), next);
  EXPECT_EQ(play.state().next_free_row[3], 2);
  EXPECT_FALSE(play.clocks().fall);
  EXPECT_TRUE(play.clocks().pass);
  EXPECT_FALSE(play.state().falling_in_beaker);  // it waits beside the beaker
}

// With rows 1 to 7 taken, the free row is 8, where the atom already sits, so the first tick lands
// it and the column reads 9, one past the top row.
TEST_F(Fall, AtomReleasedOverAColumnFilledToRowSevenLandsOnTheFirstTick) {
  play.set_up([&](PlayState& ps) { ps.next_free_row[3] = 8; });
  play.下();
  EXPECT_TRUE(play.clocks().pass);
  EXPECT_EQ(play.state().next_free_row[3], 9);
}

// From column 3, four rights stop at 5 and six lefts stop at 1. The cases show the rule for
// entering column 4: at step 0 the atom fills only fall_y, and at a later step it also reaches the
// row below. The move is refused when either row is below that column's free row, so (7, 1, 7) is
// blocked and (7, 2, 6) is not.
TEST_F(Fall, SidewaysMovesStayOnTheBoardAndOutOfFullerColumns) {
  for (int i = 0; i < 4; ++i) play.右();
  EXPECT_EQ(play.state().fall_x, 5);
  for (int i = 0; i < 6; ++i) play.左();
  EXPECT_EQ(play.state().fall_x, 1);

  struct Case {
    int fall_y, fall_step, column4_free_row;
    bool may_enter;
  };
  const Case cases[] = {
      {7, 0, 7, true}, {7, 1, 7, false}, {7, 3, 7, false}, {7, 2, 6, true}, {6, 0, 8, false}};
  for (const Case& c : cases) {
    // Every case starts again from column 3.
    play.set_up([&](PlayState& ps) { ps.fall_x = 3; });
    play.set_up([&](PlayState& ps) { ps.fall_y = std::int16_t(c.fall_y); });
    play.set_up([&](PlayState& ps) { ps.fall_step = std::uint8_t(c.fall_step); });
    play.set_up([&](PlayState& ps) { ps.next_free_row[4] = std::int16_t(c.column4_free_row); });
    play.右();
    EXPECT_EQ(play.state().fall_x, c.may_enter ? 4 : 3)
        << "row " << c.fall_y << " step " << c.fall_step << " free " << c.column4_free_row;
  }
}

// A hard drop lands the atom from row 8 at once, adds 25 points and raises the suppression by one,
// 1000 to 1001. The suppression display shows that value.
TEST_F(Fall, EnterDropsAtOnceForTwentyFivePointsAndSlowsTheFall) {
  const std::uint32_t interval_set = play.clocks().fall_interval_set;
  play.key(vk::enter, 0);
  EXPECT_EQ(play.state().score, 25);
  EXPECT_EQ(play.state().fall_suppression, 1001);
  EXPECT_GT(play.clocks().fall_interval_set, interval_set);  // the fall at its new speed
  EXPECT_EQ(record.text(Display::suppression), "1001");
  EXPECT_EQ(play.state().next_free_row[3], 2);
  EXPECT_FALSE(play.state().board.記号取得(3, 1).empty());
  EXPECT_TRUE(play.clocks().pass);
}

// The down key moves one quarter step for one point. Once a hard drop has started the resolution,
// every movement key returns false and leaves the score and column unchanged.
TEST_F(Fall, DownStepsForOnePointAndKeysNeedTheFall) {
  play.key(vk::down, 0);
  EXPECT_EQ(play.state().score, 1);
  EXPECT_EQ(play.state().fall_step, 1);
  play.key(vk::enter, 0);
  const int score = play.state().score;
  for (int key : {vk::enter, vk::down, vk::left, vk::right}) EXPECT_FALSE(play.key(key, 0));
  EXPECT_EQ(play.state().score, score);  // the board resolves: no key acts
  EXPECT_EQ(play.state().fall_x, 3);
}

// Starting from 3000, the hard drop's raise is held at the cap.
TEST_F(Fall, HardDropCapsTheSuppressionAtThreeThousand) {
  play.set_up([&](PlayState& ps) { ps.fall_suppression = 3000; });
  play.key(vk::enter, 0);
  EXPECT_EQ(play.state().fall_suppression, 3000);
}

// A lone atom makes no molecule, so one pass counts one chain and releases the next atom at the
// top of column 3. The fall clock runs again and the pass clock stops.
TEST_F(Fall, CycleWithoutMoleculeReleasesTheNextAtom) {
  drop("◇", 3);
  play.resolution_pass();
  EXPECT_EQ(play.state().chain_count, 1);
  EXPECT_TRUE(play.state().falling_active);
  EXPECT_TRUE(play.clocks().fall);
  EXPECT_FALSE(play.clocks().pass);
  EXPECT_EQ(play.clocks().pass_interval, 1);
  EXPECT_EQ(play.state().fall_x, 3);
  EXPECT_EQ(play.state().fall_y, 8);
  EXPECT_TRUE(play.state().falling_in_beaker);
}

// Rows 1 to 7 of column 3 are filled, so the drop fills row 8 and the column reads 9. The
// second-next slot gets a symbol so the test can show it is kept while the falling and next slots
// are cleared.
TEST_F(Fall, FullColumnThreeEndsTheGameAtTheEndOfTheCycle) {
  put_board({"", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇"});
  play.set_up([&](PlayState& ps) { ps.board.set(second_next_atom, "S"); });
  drop("◇", 3);
  EXPECT_EQ(play.state().next_free_row[3], 9);
  settle();
  EXPECT_EQ(record.said(), std::vector<std::string>{"game over"});
  EXPECT_FALSE(play.state().falling_active);
  EXPECT_FALSE(play.clocks().fall);
  EXPECT_FALSE(play.clocks().clock);
  EXPECT_EQ(play.state().board.text(falling_atom), "");
  EXPECT_EQ(play.state().board.text(next_atom), "");
  EXPECT_FALSE(play.state().board.text(second_next_atom).empty());
}

// Column 2 filled to the top ends nothing: only column 3's height is checked.
TEST_F(Fall, FullColumnElsewhereDoesNotEndTheGame) {
  put_board({"", ". ◇", ". ◆", ". ◇", ". ◆", ". ◇", ". ◆", ". ◇"});
  drop("◆", 2);
  settle();
  EXPECT_TRUE(record.said().empty());
  EXPECT_TRUE(play.state().falling_active);
}

// The window: where it draws the falling atom, its menus and timers, its
// activation, the boxes and menus of the end of a game, the quit question.
class FallWindow : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
  }
  // Where the window draws the falling atom's label.
  const Rect& falling_place() { return game.Label1[falling_atom].place; }
};

// Columns are 720 wide, so column 3's left edge is 2160. Row 8's top is 960.
TEST_F(FallWindow, StartShowsTheFallingAtomAtTheTopOfColumnThreeAndLocksTheMenus) {
  EXPECT_EQ(falling_place().left, 2160);
  EXPECT_EQ(falling_place().top, 960);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_EQ(game.落下タイマー.interval(), 1000);
  EXPECT_FALSE(game.menu_bar.at("start").enabled);
  EXPECT_FALSE(game.menu_bar.at("オプション").enabled);
  EXPECT_FALSE(game.menu_bar.at("二番目").enabled);
}

// One tick lowers the label by 180, a quarter of a row. The 28 further ticks bring the atom from
// row 8 step 1 down to the landing. While the pass runs, the next atom waits at (6000, 840). The
// Timer2 tick then releases it back to the top of column 3.
TEST_F(FallWindow, TheFallingAtomIsDrawnWhereEachStepLeavesIt) {
  game.落下タイマー.tick();
  EXPECT_EQ(falling_place().top, 960 + 180);
  game.key_down(vk::right, 0);
  EXPECT_EQ(falling_place().left, 720 * 4);
  game.key_down(vk::left, 0);
  game.play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "◇"); });  // no molecule: the next atom follows at once
  for (int i = 0; i < 7 * 4; ++i) game.落下タイマー.tick();  // lands
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_TRUE(game.Timer2.running());
  EXPECT_EQ(falling_place().left, 6000);
  EXPECT_EQ(falling_place().top, 840);
  game.Timer2.tick();
  EXPECT_EQ(game.Timer2.interval(), 1);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_EQ(falling_place().left, 2160);
  EXPECT_EQ(falling_place().top, 960);
}

// The engine releases the next atom even though the window is disabled, but the fall timer stays
// off until activate starts it along with the count timer.
TEST_F(FallWindow, DisabledWindowLeavesTheRestartToActivation) {
  drop("◇", 3);
  game.enabled = false;
  game.Timer2.tick();
  EXPECT_TRUE(game.play.state().falling_active);
  EXPECT_FALSE(game.落下タイマー.running());
  game.enabled = true;
  game.activate();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());
}

TEST_F(FallWindow, GameOverShowsItsBoxStopsTheTimersAndReopensTheMenus) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Q", [this] { game.key_down(vk::q, 0); }},
      {"column 3 full", [this] {
         put_board({"", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇", ". . ◆", ". . ◇"});
         drop("◇", 3);
         settle();
       }}};
  for (const auto& [what, end_the_game] : ways) {
    SCOPED_TRACE(what);
    // The second way needs a running game if the first one left none.
    if (!game.play.state().falling_active) game.menu_bar.click("start");
    ws.boxes.clear();
    end_the_game();
    ASSERT_EQ(ws.boxes.size(), 1u);
    EXPECT_EQ(ws.boxes[0].text, "ゲームオーバー");
    EXPECT_EQ(ws.boxes[0].icon, Icon::information);
    EXPECT_FALSE(game.落下タイマー.running());
    EXPECT_FALSE(game.カウントタイマー.running());
    for (const char* item : {"start", "オプション", "二番目"}) EXPECT_TRUE(game.menu_bar.at(item).enabled) << item;
  }
}

// The cases show the quota item enabled only with fluorine on, the first set selected and time
// attack off.
TEST_F(FallWindow, QuotaMenuAfterGameOverFollowsItsRule) {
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

class Quit : public FallWindow {};

// The hard drop leaves a resolution pending, so after "no" Timer2 still runs and the fall timer
// stays stopped.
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
