// Puzzles made on demand through the main window, with a maker the test
// answers by hand: the dialog of 新しい問題 and its remembered choice, the
// progress line and キャンセル, the made puzzle played as a given stage
// under its level, and the puzzle of the day with the record of the days
// cleared.
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"
#include "base/temp_folder.h"

namespace pirukan {
namespace {

// Keeps each order until the test answers it.
class HeldMaker : public PuzzleMaker {
 public:
  std::vector<PuzzleOrder> orders;
  std::function<void(PuzzleProgress)> progress;
  std::function<void(MadePuzzle)> made;
  int cancels = 0;
  std::vector<PuzzleOrder> prepared;

  void make(const PuzzleOrder& order, std::function<void(PuzzleProgress)> p,
            std::function<void(MadePuzzle)> m) override {
    orders.push_back(order);
    progress = std::move(p);
    made = std::move(m);
  }
  void cancel() override {
    ++cancels;
    made = nullptr;  // an abandoned order's calls never come
  }
  void prepare(const PuzzleOrder& order) override { prepared.push_back(order); }
  PuzzleOrder order_of_day(CalendarDay d) const override {
    return {{GoalType::molecule, -1}, Level::hard, std::uint64_t(d.year * 10000 + d.month * 100 + d.day)};
  }
};

class MadePuzzles : public testing::GameTest {
 protected:
  HeldMaker maker;
  void SetUp() override {
    GameTest::SetUp();
    offer_quota();
    game.set_puzzle_maker(&maker);
  }
  // Stage 1 (an H to drop onto an H) as the maker's answer.
  MadePuzzle stage_one(const PuzzleOrder& order) {
    MadePuzzle m;
    m.stage = read_stage_for_game(data.path(), 1);
    m.stage.stage_comment = "最短1手です。";
    m.rating = {1, 1, 0.5};
    m.seed = order.seed;
    return m;
  }
  void clear_it() {
    ws.answers = {Answer::ok, Answer::no};
    ASSERT_TRUE(game.drop_into(3));
    ASSERT_TRUE(game.settle());
  }
  bool shown(const std::string& part) const {
    for (const MessageBox& b : ws.boxes)
      if (b.text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(MadePuzzles, TheDialogMakesThePuzzleChosenAndPlaysItUnderItsLevel) {
  std::vector<PuzzleChoice> remembered;
  game.on_puzzle_choice_changed = [&](const PuzzleChoice& c) { remembered.push_back(c); };
  game.set_puzzle_choice({3, Level::hard});
  ASSERT_TRUE(game.menus.新しい問題->enabled);
  game.新しい問題_click();
  ASSERT_TRUE(game.new_puzzle);
  EXPECT_TRUE(game.new_puzzle->choosing);
  EXPECT_EQ(game.new_puzzle->choice, (PuzzleChoice{3, Level::hard}));  // the last choice
  EXPECT_FALSE(game.enabled);

  game.new_puzzle_choose({6, Level::normal});
  ASSERT_EQ(maker.orders.size(), 1u);
  const PuzzleOrder order = maker.orders[0];
  EXPECT_EQ(order.goal.type, GoalType::clear);
  EXPECT_EQ(order.level, Level::normal);
  EXPECT_GE(order.seed, 1u);
  EXPECT_EQ(remembered, (std::vector<PuzzleChoice>{{6, Level::normal}}));
  EXPECT_TRUE(game.new_puzzle->making);
  maker.progress({120, 7});
  EXPECT_NE(game.new_puzzle->progress.find("候補 120 個、うち 7 個"), std::string::npos) << game.new_puzzle->progress;
  game.new_puzzle_choose({0, Level::easy});  // OK again while making: nothing
  EXPECT_EQ(maker.orders.size(), 1u);

  maker.made(stage_one(order));
  EXPECT_FALSE(game.new_puzzle);
  EXPECT_TRUE(game.enabled);
  EXPECT_TRUE(game.play.plays_given_stage());
  EXPECT_TRUE(shown("新しい問題（普通）\r\n最短1手です。"));
  const auto facts = game.made_puzzle_in_play();
  ASSERT_TRUE(facts);
  EXPECT_EQ(facts->level, Level::normal);
  EXPECT_EQ(facts->least_moves, 1);
  EXPECT_EQ(facts->seed, order.seed);
  // A code's stage is no made puzzle.
  ASSERT_TRUE(game.play_code(*game.stage_code_in_play()));
  EXPECT_FALSE(game.made_puzzle_in_play());
}

TEST_F(MadePuzzles, TheNextPuzzleOfTheSameChoiceIsMadeWhileThisOneIsPlayed) {
  game.新しい問題_click();
  game.new_puzzle_choose({2, Level::hard});
  maker.made(stage_one(maker.orders.back()));
  ASSERT_EQ(maker.prepared.size(), 1u);
  const PuzzleOrder ahead = maker.prepared[0];
  EXPECT_EQ(ahead.goal, (PuzzleGoal{GoalType::chain, 2}));
  EXPECT_EQ(ahead.level, Level::hard);
  // The same choice takes the order made ahead; another choice a fresh one.
  game.新しい問題_click();
  game.new_puzzle_choose({2, Level::hard});
  EXPECT_EQ(maker.orders.back(), ahead);
  maker.made(stage_one(maker.orders.back()));
  game.新しい問題_click();
  game.new_puzzle_choose({2, Level::master});
  EXPECT_EQ(maker.orders.back().level, Level::master);
  EXPECT_EQ(maker.prepared.back().level, Level::hard);  // not yet made ahead for 達人
  // Neither the day's puzzle nor the driver's makes one ahead.
  maker.made(stage_one(maker.orders.back()));
  const std::size_t prepared = maker.prepared.size();
  game.今日の問題_click();
  maker.made(stage_one(maker.orders.back()));
  ASSERT_TRUE(game.make_new_puzzle({}));
  maker.made(stage_one(maker.orders.back()));
  EXPECT_EQ(maker.prepared.size(), prepared);
}

TEST_F(MadePuzzles, CancelStopsTheMakingAndChangesNothing) {
  for (bool making : {false, true}) {
    SCOPED_TRACE(making ? "while making" : "while choosing");
    const Play before = game.play;
    game.新しい問題_click();
    if (making) game.new_puzzle_choose({1, Level::easy});
    game.new_puzzle_cancel();
    EXPECT_FALSE(game.new_puzzle);
    EXPECT_TRUE(game.enabled);
    EXPECT_EQ(maker.cancels, making ? 1 : 0);
    EXPECT_TRUE(game.play == before);
  }
  // In quota mode between pieces the fall runs on as before.
  game.ノルマ_click();
  ASSERT_TRUE(game.落下タイマー.running());
  game.新しい問題_click();
  EXPECT_FALSE(game.落下タイマー.running());
  game.new_puzzle_cancel();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_EQ(game.play.state().goal_number, 1);
}

TEST_F(MadePuzzles, TheItemsNeedAMakerAndQuotaModeOffered) {
  game.set_puzzle_maker(nullptr);
  EXPECT_FALSE(game.menus.新しい問題->enabled);
  EXPECT_FALSE(game.menus.今日の問題[0]->enabled);
  game.新しい問題_click();
  EXPECT_FALSE(game.new_puzzle);
  game.set_puzzle_maker(&maker);
  EXPECT_TRUE(game.menus.新しい問題->enabled);
  EXPECT_TRUE(game.menus.今日の問題[1]->enabled);
  // A normal game is never broken off.
  game.start();
  EXPECT_FALSE(game.menus.新しい問題->enabled);
  game.新しい問題_click();
  game.今日の問題_click();
  EXPECT_FALSE(game.new_puzzle);
  EXPECT_FALSE(game.make_new_puzzle({}));
  EXPECT_TRUE(maker.orders.empty());
}

TEST_F(MadePuzzles, TheDaysPuzzleIsMadeFromTheDateAndItsClearKept) {
  const testing::TempFolder own;
  const std::filesystem::path file = own.path() / "pirukan" / daily_clears_file_name;
  game.set_daily_clears_file(file);
  ws.set_today({2027, 3, 1});
  game.今日の問題_click();
  ASSERT_EQ(maker.orders.size(), 1u);
  EXPECT_EQ(maker.orders[0].seed, 20270301u);
  ASSERT_TRUE(game.new_puzzle);
  EXPECT_FALSE(game.new_puzzle->choosing);
  EXPECT_EQ(game.new_puzzle->caption, "今日の問題");
  maker.made(stage_one(maker.orders[0]));
  EXPECT_TRUE(shown("今日の問題（2027年3月1日）"));
  EXPECT_FALSE(game.menus.今日の問題[1]->checked);

  clear_it();
  EXPECT_TRUE(game.daily_clears().has({2027, 3, 1}));
  EXPECT_TRUE(game.menus.今日の問題[0]->checked);
  EXPECT_TRUE(game.menus.今日の問題[1]->checked);
  EXPECT_EQ(read_daily_clears(file).days, (std::vector<CalendarDay>{{2027, 3, 1}}));
  // Another day's puzzle, played from the driver, is kept beside it; the
  // menu's mark follows the calendar as a menu opens.
  ASSERT_TRUE(game.play_daily_puzzle({2026, 12, 31}));
  maker.made(stage_one(maker.orders.back()));
  clear_it();
  EXPECT_EQ(read_daily_clears(file).days, (std::vector<CalendarDay>{{2026, 12, 31}, {2027, 3, 1}}));
  ws.set_today({2027, 3, 2});
  game.menu_shown(true);
  game.menu_shown(false);
  EXPECT_FALSE(game.menus.今日の問題[0]->checked);
  // A made puzzle's clear is no day's.
  game.make_new_puzzle({});
  maker.made(stage_one(maker.orders.back()));
  clear_it();
  EXPECT_EQ(game.daily_clears().days.size(), 2u);
}

TEST_F(MadePuzzles, AnUnreadableRecordOfDaysIsSaidAndNeverWrittenOver) {
  const testing::TempFolder own;
  const std::filesystem::path file = own.path() / daily_clears_file_name;
  std::ofstream(file) << "1\r\n2027-02-30\r\n";
  game.set_daily_clears_file(file);
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_NE(ws.boxes[0].text.find("今日の問題の記録はこのままでは保存されません。"), std::string::npos);
  game.今日の問題_click();
  maker.made(stage_one(maker.orders.back()));
  clear_it();
  EXPECT_TRUE(game.daily_clears().has({2027, 1, 9}));  // kept for this run
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\r\n2027-02-30\r\n");
}

}  // namespace
}  // namespace pirukan
