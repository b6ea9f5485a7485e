#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "game_fixture.h"

namespace pirukan {
namespace {

class CommandMode : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    settings.指令モード.value = 1;
    game.menu_bar.click("start");
  }
  void order(int type, int target) {
    game.goal_type = GoalType(type);
    game.goal_target = std::uint8_t(target);
  }
};

TEST_F(CommandMode, ANewGameShowsOrderOne) {
  EXPECT_EQ(game.goal_number, 1);
  EXPECT_TRUE(game.goal_armed);
  const std::map<int, std::string> endings{{1, "全消しすべし。"}, {2, "連鎖すべし。"},
                                           {3, "すべし。"}};
  ASSERT_TRUE(endings.count(int(game.goal_type)));
  EXPECT_TRUE(game.指令表示.text.starts_with("指令1："));
  EXPECT_TRUE(game.指令表示.text.ends_with(endings.at(int(game.goal_type))));
}

TEST_F(CommandMode, OrdersAreDrawnOneTypeInFourClearTwoInFourChainOneInFourMolecule) {
  constexpr int draws = 40000;
  std::array<int, 4> types{};
  std::array<int, 11> chains{};
  std::array<int, molecule_kind_count> kinds{};
  for (int i = 0; i < draws; ++i) {
    game.指令発動();
    ++types.at(int(game.goal_type));
    if (game.goal_type == GoalType::chain) ++chains.at(game.goal_target);
    if (game.goal_type == GoalType::molecule) ++kinds.at(game.goal_target);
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

TEST_F(CommandMode, MoleculeOrdersNameOnlyKindsThatAreCheckedAndEnabled) {
  for (int k = 0; k <= last_molecule_kind; ++k) settings.Check1[k].value = 0;
  settings.Check1[kind::水].value = 1;
  settings.Check1[kind::フロンガス類].value = 1;
  settings.Check1[kind::フロンガス類].enabled = false;  // fluorine atoms off
  std::set<int> named;
  for (int i = 0; i < 200; ++i) {
    game.指令発動();
    if (game.goal_type == GoalType::molecule) named.insert(game.goal_target);
  }
  EXPECT_EQ(named, std::set<int>{kind::水});
}

TEST_F(CommandMode, WithNoKindToOrderOnlyClearAndChainOrdersAreDrawn) {
  for (int k = 0; k <= last_molecule_kind; ++k) settings.Check1[k].value = 0;
  std::array<int, 4> types{};
  for (int i = 0; i < 3000; ++i) {
    game.指令発動();
    ++types.at(int(game.goal_type));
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
  game.quota_mode = true;
  game.goal_number = 7;
  for (const Case& c : cases) {
    game.指令表示.text = "unchanged";
    order(c.type, c.target);
    game.指令発動();
    EXPECT_EQ(game.指令表示.text, c.text) << c.type << " " << c.target;
    EXPECT_EQ(game.goal_number, 7);
  }
  // A switched-off kind is not named.
  settings.Check1[kind::水].enabled = false;
  game.指令表示.text = "unchanged";
  order(3, kind::水);
  game.指令発動();
  EXPECT_EQ(game.指令表示.text, "");
}

TEST_F(CommandMode, AMoleculeOrderIsMetWhenTheMoleculeIsCounted) {
  order(3, kind::水);
  put_board({"", "", "", "", "", "", "", "H O"});
  drop("H", 3);
  game.Timer2.tick();
  EXPECT_EQ(game.発生物質表示.text, "水蒸気発生！！指令達成！！");
  EXPECT_GE(game.score, 10025);
  EXPECT_EQ(game.goal_number, 2);
  EXPECT_FALSE(game.goal_armed);
  EXPECT_TRUE(game.指令表示.text.starts_with("指令2："));
}

TEST_F(CommandMode, AClearOrderIsMetByTheBoardClear) {
  order(1, 0);
  put_board({"", "", "", "", "", "", "", "H"});
  drop("H", 2);
  settle();
  EXPECT_EQ(game.発生物質表示.text, "全消し！！指令達成！！");
  EXPECT_EQ(game.goal_number, 2);
}

TEST_F(CommandMode, MeetingAnOrderAddsExactly10000Points) {
  game.score = 123;
  game.発生物質表示.text = "水蒸気発生！！";
  game.指令達成();
  EXPECT_EQ(game.score, 10123);
  EXPECT_EQ(game.得点表示.text, "10123");
  // Disarmed: nothing more until the next fall step.
  game.指令達成();
  EXPECT_EQ(game.score, 10123);
  EXPECT_EQ(game.発生物質表示.text, "水蒸気発生！！指令達成！！");
  game.下();
  EXPECT_TRUE(game.goal_armed);
}

TEST_F(CommandMode, AChainOrderIsNotMetByTheResolutionThatEndsTheGame) {
  order(2, 1);
  // Column 3 fills up while hydrogen vanishes in column 5: game over comes
  // first, and a game that has ended meets no order.
  put_board({"", ". . ◇", ". . ◇", ". . ◇", ". . ◇", ". . ◇", ". . ◇ . H", ". . ◇ . H"});
  drop("◇", 3);
  settle();
  EXPECT_EQ(game.results.発生物質数.text, "1");  // the game's one molecule
  EXPECT_EQ(game.chain_count, 2);
  ASSERT_EQ(game.next_free_row[3], 9);
  EXPECT_EQ(ws.boxes.back().text, "ゲームオーバー");
  EXPECT_EQ(game.goal_number, 1);
}

TEST(CommandModeOff, NoOrderIsDrawnAndNoGoalIsMet) {
  設定 settings;
  testing::RecordingWindowSystem ws;
  メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};
  game.load();
  game.menu_bar.click("start");
  EXPECT_EQ(game.goal_type, GoalType::none);
  EXPECT_EQ(game.goal_number, 0);
  EXPECT_EQ(game.指令表示.text, "指令：");
  EXPECT_FALSE(game.指令表示.visible);
}

}  // namespace
}  // namespace pirukan
