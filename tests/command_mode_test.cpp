/*
 * Tests command mode: the first order, how orders are drawn and which kinds they may name, the
 * goal texts, and how an order is met and paid. It also checks that a resolution ending the game
 * meets nothing, and what happens with the mode off. The fixture turns on 指令モード before starting.
 * order writes the goal type and target straight into play state, so later calls act on a known
 * goal.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <set>

#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

class CommandMode : public testing::PlayTest {
 protected:
  void SetUp() override {
    settings.指令モード.value = 1;
    options = play_options(settings);
    play.start();
  }
  void order(int type, int target) {
    play.set_up([&](PlayState& ps) { ps.goal_type = GoalType(type); });
    play.set_up([&](PlayState& ps) { ps.goal_target = std::uint8_t(target); });
  }
};

// Each type has its own ending. The text must start with 指令1： and end with the phrase for
// whichever type was drawn.
TEST_F(CommandMode, ANewGameShowsOrderOne) {
  EXPECT_EQ(play.state().goal_number, 1);
  EXPECT_TRUE(play.state().goal_armed);
  const std::map<int, std::string> endings{{1, "全消しすべし。"}, {2, "連鎖すべし。"},
                                           {3, "すべし。"}};
  ASSERT_TRUE(endings.count(int(play.state().goal_type)));
  EXPECT_TRUE(record.text(Display::goal).starts_with("指令1："));
  EXPECT_TRUE(record.text(Display::goal).ends_with(endings.at(int(play.state().goal_type))));
}

// Chain targets run from 2 to 10, with both ends at half weight: 2×1/16 + 7×1/8 = 1. Kinds 0 and
// 50 are also half-weighted, so the 51 kinds share out as 50 full shares, giving per_kind.
TEST_F(CommandMode, OrdersAreDrawnOneTypeInFourClearTwoInFourChainOneInFourMolecule) {
  constexpr int draws = 40000;
  std::array<int, 4> types{};
  std::array<int, 11> chains{};
  std::array<int, molecule_kind_count> kinds{};
  for (int i = 0; i < draws; ++i) {
    play.指令発動();
    ++types.at(int(play.state().goal_type));
    if (play.state().goal_type == GoalType::chain) ++chains.at(play.state().goal_target);
    if (play.state().goal_type == GoalType::molecule) ++kinds.at(play.state().goal_target);
  }
  EXPECT_NEAR(types[1] / double(draws), 0.25, 0.01);
  EXPECT_NEAR(types[2] / double(draws), 0.50, 0.01);
  EXPECT_NEAR(types[3] / double(draws), 0.25, 0.01);
  EXPECT_EQ(chains[0] + chains[1], 0);
  for (int n = 2; n <= 10; ++n)
    EXPECT_NEAR(chains[n] / double(types[2]), n == 2 || n == 10 ? 1 / 16.0 : 1 / 8.0, 0.01) << n;
  // Kinds 0 and 50 are half as likely as each of 1..49.
  const double per_kind = types[3] / 50.0;
  EXPECT_NEAR(kinds[0], per_kind / 2, per_kind * 0.3);
  EXPECT_NEAR(kinds[50], per_kind / 2, per_kind * 0.3);
  EXPECT_NEAR(kinds[25], per_kind, per_kind * 0.3);
}

// フロンガス類 is checked but disabled, so it never appears. Over 200 draws only water is named.
TEST_F(CommandMode, MoleculeOrdersNameOnlyKindsThatAreCheckedAndEnabled) {
  for (int k = 0; k <= last_molecule_kind; ++k) settings.Check1[k].value = 0;
  settings.Check1[kind::水].value = 1;
  settings.Check1[kind::フロンガス類].value = 1;
  settings.Check1[kind::フロンガス類].enabled = false;  // fluorine atoms off
  options = play_options(settings);
  std::set<int> named;
  for (int i = 0; i < 200; ++i) {
    play.指令発動();
    if (play.state().goal_type == GoalType::molecule) named.insert(play.state().goal_target);
  }
  EXPECT_EQ(named, std::set<int>{kind::水});
}

// With no kind to order, the molecule share goes elsewhere, and clear orders come to about one in
// three.
TEST_F(CommandMode, WithNoKindToOrderOnlyClearAndChainOrdersAreDrawn) {
  for (int k = 0; k <= last_molecule_kind; ++k) settings.Check1[k].value = 0;
  options = play_options(settings);
  std::array<int, 4> types{};
  for (int i = 0; i < 3000; ++i) {
    play.指令発動();
    ++types.at(int(play.state().goal_type));
  }
  EXPECT_EQ(types[3], 0);
  EXPECT_NEAR(types[1] / 3000.0, 1 / 3.0, 0.03);
}

// The goal text for each goal type, shown with the stage word of quota mode.
TEST_F(CommandMode, GoalTextsByType) {
  struct Case {
    int type, target;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, "面7：全消しすべし。"},
      {2, 5, "面7：5連鎖すべし。"},
      {3, kind::水, "面7：水を発生させるべし。"},
      {3, kind::水素核融合, "面7：水素核融合を起こすべし。"},
      // A goal that cannot be worded shows none, not the one before.
      {0, 0, ""},
      {4, 0, ""},
      {3, 60, ""},  // no such kind
  };
  // In quota mode, the test expects 指令発動 to word the goal already set, keep goal_number at 7, and
  // use 面 in place of 指令.
  play.set_up([&](PlayState& ps) { ps.quota_mode = true; });
  play.set_up([&](PlayState& ps) { ps.goal_number = 7; });
  for (const Case& c : cases) {
    // The display is pre-filled so that an empty result proves the text was overwritten.
    record.shown[Display::goal] = "unchanged";
    order(c.type, c.target);
    play.指令発動();
    EXPECT_EQ(record.text(Display::goal), c.text) << c.type << " " << c.target;
    EXPECT_EQ(play.state().goal_number, 7);
  }
  // A switched-off kind is not named.
  settings.Check1[kind::水].enabled = false;
  options = play_options(settings);
  record.shown[Display::goal] = "unchanged";
  order(3, kind::水);
  play.指令発動();
  EXPECT_EQ(record.text(Display::goal), "");
}

// Water completes the order: the message gains 指令達成！！, the score includes the 10000 reward, and
// order 2 is drawn and shown disarmed.
TEST_F(CommandMode, AMoleculeOrderIsMetWhenTheMoleculeIsCounted) {
  order(3, kind::水);
  put_board({"", "", "", "", "", "", "", "H O"});
  drop("H", 3);
  play.resolution_pass();
  EXPECT_EQ(record.text(Display::message), "水蒸気発生！！指令達成！！");
  EXPECT_GE(play.state().score, 10025);
  EXPECT_EQ(play.state().goal_number, 2);
  EXPECT_FALSE(play.state().goal_armed);
  EXPECT_TRUE(record.text(Display::goal).starts_with("指令2："));
}

// Dropping a second H clears the board, and that clear meets the clear order.
TEST_F(CommandMode, AClearOrderIsMetByTheBoardClear) {
  order(1, 0);
  put_board({"", "", "", "", "", "", "", "H"});
  drop("H", 2);
  settle();
  EXPECT_EQ(record.text(Display::message), "全消し！！指令達成！！");
  EXPECT_EQ(play.state().goal_number, 2);
}

// A met order disarms, so a second call adds neither points nor a second message. 下 re-arms it.
TEST_F(CommandMode, MeetingAnOrderAddsExactly10000Points) {
  play.set_up([&](PlayState& ps) { ps.score = 123; });
  record.shown[Display::message] = "水蒸気発生！！";
  play.指令達成();
  EXPECT_EQ(play.state().score, 10123);
  EXPECT_EQ(record.text(Display::score), "10123");
  // Disarmed: nothing more until the next fall step.
  play.指令達成();
  EXPECT_EQ(play.state().score, 10123);
  EXPECT_EQ(record.text(Display::message), "水蒸気発生！！指令達成！！");
  play.下();
  EXPECT_TRUE(play.state().goal_armed);
}

TEST_F(CommandMode, AChainOrderIsNotMetByTheResolutionThatEndsTheGame) {
  order(2, 1);
  // Column 3 fills up while hydrogen vanishes in column 5: game over comes
  // first, and a game that has ended meets no order.
  put_board({"", ". . ◇", ". . ◇", ". . ◇", ". . ◇", ". . ◇", ". . ◇ . H", ". . ◇ . H"});
  drop("◇", 3);
  settle();
  EXPECT_EQ(std::accumulate(play.state().molecule_counts.begin(), play.state().molecule_counts.end(), 0),
            1);  // the game's one molecule
  EXPECT_EQ(play.state().chain_count, 2);
  // Row 9 is past the top of column 3, which confirms the column is full.
  ASSERT_EQ(play.state().next_free_row[3], 9);
  EXPECT_EQ(record.said().back(), "game over");
  EXPECT_EQ(play.state().goal_number, 1);
}

using CommandModeOff = testing::PlayTest;

// With the mode off, goal_type stays none and goal_number stays 0, and the goal display is never
// written.
TEST_F(CommandModeOff, NoOrderIsDrawnAndNoGoalIsMet) {
  play.start();
  EXPECT_EQ(play.state().goal_type, GoalType::none);
  EXPECT_EQ(play.state().goal_number, 0);
  EXPECT_FALSE(record.shown.contains(Display::goal));
}

// The window hides the goal display unless command mode is on.
using CommandModeOffWindow = testing::GameTest;

// The goal display keeps its initial text and stays invisible after start.
TEST_F(CommandModeOffWindow, TheGoalDisplayStaysHiddenAndUnwritten) {
  game.menu_bar.click("start");
  EXPECT_EQ(game.指令表示.text, "指令：");
  EXPECT_FALSE(game.指令表示.visible);
}

}  // namespace
}  // namespace pirukan
