// Quota mode's comforts through the main window on the shipped course: undo
// to each release, a retry without boxes, time to think, and the fall held
// while a menu is open.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

class QuotaComforts : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    offer_quota();
  }
  void start_stage(int n) {
    if (!game.play.clocks().fall) game.ノルマ_click();
    ASSERT_TRUE(game.ステージ選択(n));
    ws.boxes.clear();
  }
  // Drops into column x and lets the board settle: false when the stage
  // ended (cleared or lost) or the piece could not get there.
  bool drop_and_settle(int x) {
    const std::uint32_t setups = game.play.state().stage_setups;
    if (!game.drop_into(x)) return false;
    if (!game.settle()) return false;
    return game.play.state().stage_setups == setups && game.play.clocks().fall;
  }
  bool fall_until_landing(int most_ticks) {
    const std::uint16_t landings = game.play.state().landings;
    for (int i = 0; i < most_ticks && game.落下タイマー.running(); ++i) {
      game.落下タイマー.tick();
      if (game.play.state().landings != landings) return true;
    }
    return false;
  }
};

TEST_F(QuotaComforts, UndoReturnsToEachReleaseExactlyBackToTheStart) {
  for (int stage : {3, 10, 20, 26}) {
    start_stage(stage);
    std::vector<PlayState> releases{game.play.state()};
    // Columns in turn, as long as the stage goes on.
    for (int x : {1, 2, 4, 5, 1, 2}) {
      if (!drop_and_settle(x)) break;
      releases.push_back(game.play.state());
    }
    ASSERT_GE(releases.size(), 2u) << stage;
    // The last release is where play stands; each undo goes one back.
    for (std::size_t k = releases.size() - 1; k-- > 0;) {
      game.key_down(k % 2 ? vk::backspace : 'Z', k % 2 ? 0 : vk::ctrl);
      EXPECT_TRUE(game.play.state() == releases[k]) << "stage " << stage << ", release " << k;
    }
    game.一手戻す_click();  // nothing before the start
    EXPECT_TRUE(game.play.state() == releases.front()) << stage;
    EXPECT_TRUE(ws.boxes.empty()) << stage;
  }
}

TEST_F(QuotaComforts, RetryIsAFreshSetUpWithoutItsBoxes) {
  start_stage(20);
  const PlayState fresh = game.play.state();
  ASSERT_TRUE(drop_and_settle(3));
  ASSERT_TRUE(drop_and_settle(1));
  ASSERT_EQ(game.dead_end, std::optional<bool>());  // no search is wired in here
  game.key_down('R', 0);
  EXPECT_TRUE(game.play.state() == fresh);
  EXPECT_TRUE(ws.boxes.empty());
  // A set-up by the stage menu gives the same position, with its boxes.
  game.ステージ選択(20);
  PlayState again = game.play.state();
  again.stage_setups = fresh.stage_setups;
  EXPECT_TRUE(again == fresh);
  EXPECT_EQ(ws.boxes.size(), 2u);
  // Undo and retry belong to quota mode: in a normal game R is no key.
  game.key_down(vk::q, 0);
  game.start();
  ASSERT_TRUE(game.drop_into(1));
  ASSERT_TRUE(game.settle());
  const PlayState normal = game.play.state();
  game.key_down('R', 0);
  game.key_down(vk::backspace, 0);
  EXPECT_TRUE(game.play.state() == normal);
}

TEST_F(QuotaComforts, WithTimeToThinkNoTickLandsAnUntouchedAtom) {
  start_stage(20);
  game.menu_bar.click("考える時間");
  ASSERT_TRUE(game.think_time());
  EXPECT_FALSE(fall_until_landing(5000));
  EXPECT_EQ(game.play.state().fall_y, release_row);
  // Steered, it falls; the next atom waits again.
  game.key_down(vk::left, 0);
  EXPECT_TRUE(fall_until_landing(5000));
  ASSERT_TRUE(game.settle());
  EXPECT_FALSE(fall_until_landing(5000));
  // Taken back, the atom waits at its release again.
  game.key_down(vk::right, 0);
  game.一手戻す_click();
  EXPECT_FALSE(fall_until_landing(5000));
  EXPECT_TRUE(ws.boxes.empty());
}

TEST_F(QuotaComforts, WithoutItTheFirstLandingByTheClockTellsOfItOnce) {
  bool told = false;
  game.on_think_time_changed = [&told](bool on) { told = on; };
  start_stage(20);
  ASSERT_TRUE(fall_until_landing(5000));
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].title, "考える時間");
  EXPECT_NE(ws.boxes[0].text.find("「考える時間」"), std::string::npos);
  ASSERT_TRUE(game.settle());
  EXPECT_TRUE(game.落下タイマー.running());  // the fall goes on after the box
  ws.boxes.clear();
  ASSERT_TRUE(fall_until_landing(5000));
  for (const MessageBox& b : ws.boxes) EXPECT_NE(b.title, "考える時間");
  game.考える時間_click();
  EXPECT_TRUE(told);  // the program remembers the choice
}

TEST_F(QuotaComforts, AnOpenMenuHoldsTheFallAndItsItemStillRuns) {
  start_stage(2);
  ASSERT_TRUE(game.落下タイマー.running());
  game.menu_shown(true);
  EXPECT_FALSE(game.落下タイマー.running());
  game.menu_shown(false);
  EXPECT_TRUE(game.落下タイマー.running());
  // The item chosen from the menu runs after the menu closed.
  game.menu_shown(true);
  game.menu_shown(false);
  game.menu_bar.click("ステージ説明");
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_TRUE(game.落下タイマー.running());
  // Behind another program the menu's closing does not start the fall.
  game.menu_shown(true);
  game.deactivate();
  game.menu_shown(false);
  EXPECT_FALSE(game.落下タイマー.running());
}

}  // namespace
}  // namespace pirukan
