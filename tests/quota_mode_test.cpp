#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "datafiles/stage_file.h"
#include "game_fixture.h"
#include "game/play/stage_jump.h"
#include "game/stage_menus.h"
#include "play_fixture.h"

namespace pirukan {
namespace {
using testing::mark_cleared;

std::vector<int> stages_through(int last) {
  std::vector<int> n;
  for (int s = 1; s <= last; ++s) n.push_back(s);
  return n;
}

// Writes quota stages into a data folder.
class StageWriter {
 public:
  explicit StageWriter(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // Stage n; cols: five columns, symbols from the bottom up separated by spaces.
  void operator()(int n, const std::array<std::string, 5>& cols, int type, int target,
                  const std::vector<std::string>& falling,
                  const std::string& comment = "最短1手、ヒント：例") const {
    StageRecord r;
    r.stage_comment = comment;
    r.stage_drop_text = drop_text_for(falling);
    for (int x = 1; x <= columns; ++x) {
      std::istringstream in(cols[x - 1]);
      int y = 0;
      for (std::string sym; in >> sym;) r.board[cell_index(x, ++y)] = sym;
      r.next_free_row[x - 1] = y + 1;
    }
    r.goal_type = GoalType(type);
    r.goal_target = target;
    r.falling_list = falling;
    write_stage(folder_, n, r);
  }

 private:
  std::filesystem::path folder_;
};

class QuotaMode : public testing::PlayTest {
 protected:
  StageWriter stage{data.path()};
  // Lands the falling piece in column x with the player's keys.
  void land(int x) {
    for (int i = 0; i < 4 && play.state().fall_x != x; ++i) play.key(play.state().fall_x < x ? vk::right : vk::left, 0);
    ASSERT_EQ(play.state().fall_x, x);
    play.key(vk::enter, 0);
    settle();
  }
  // What has been said since the last call.
  std::vector<std::string> said() {
    const std::vector<std::string> t = record.said();
    record.reports.clear();
    return t;
  }
  std::array<std::string, 3> pieces() {
    const Board& b = play.state().board;
    return {std::string(b.text(falling_atom)), std::string(b.text(next_atom)),
            std::string(b.text(second_next_atom))};
  }
};

TEST_F(QuotaMode, StartingSetsUpStageOneAndAnnouncesIt) {
  stage(1, {"", "", "H", "", ""}, 3, 1, {"H", "O"}, "最短1手、ヒント：水素どうし");
  mark_cleared(play, {1});
  play.start_quota();
  EXPECT_TRUE(play.state().quota_mode);
  EXPECT_EQ(play.state().goal_number, 1);
  EXPECT_EQ(said(), (std::vector<std::string>{
                        "ステージ1(クリア済み)\r\n最短1手、ヒント：水素どうし\r\n落ちる物：H、O\r\n"
                        "水素を発生させるべし。",  // the goal label is off
                        "準備ができたらOKを押して下さい。"}));
  EXPECT_EQ(record.text(Display::goal), "面1：水素を発生させるべし。");
  EXPECT_EQ(play.state().board.記号取得(3, 1), "H");
  EXPECT_EQ(play.state().next_free_row[3], 2);
  EXPECT_EQ(pieces(), (std::array<std::string, 3>{"H", "O", "◇"}));
  EXPECT_TRUE(play.clocks().fall);
  EXPECT_TRUE(play.state().falling_active);
}

TEST_F(QuotaMode, TheFallingListThenOnlyDiamonds) {
  struct Case {
    std::vector<std::string> list;
    std::array<std::string, 3> at_start;
    std::vector<std::string> then;  // what enters the queue at each landing
  };
  std::vector<std::string> long_list;
  for (int i = 0; i < 24; ++i) long_list.push_back(i % 2 ? "◇" : "◆");
  const Case cases[] = {
      {{}, {"◇", "◇", "◇"}, {"◇", "◇"}},
      {{"H", "O"}, {"H", "O", "◇"}, {"◇", "◇"}},
      {{"H", "O", "C", "N", "S"}, {"H", "O", "C"}, {"N", "S", "◇", "◇"}},
      {long_list, {"◆", "◇", "◆"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size());
    stage(1, {"", "", "", "", ""}, 0, 0, c.list);
    play.start_quota();
    EXPECT_EQ(pieces(), c.at_start);
    EXPECT_EQ(play.state().falling_count, c.list.size());
    for (std::size_t i = 0; i < c.then.size(); ++i) {
      land(int(i % 5) + 1);
      EXPECT_EQ(play.state().board.text(second_next_atom), c.then[i]) << i;
    }
    play.key(vk::q, 0);
  }
  // The long list: 21 pool entries in order, then diamonds.
  stage(1, {"", "", "", "", ""}, 0, 0, long_list);
  play.start_quota();
  for (int i = 3; i < 24; ++i) {
    land(std::array{1, 2, 4, 5}[i % 4]);
    EXPECT_EQ(play.state().board.text(second_next_atom), long_list[i]) << i;
  }
  EXPECT_EQ(play.state().falling_count, 23);
  EXPECT_EQ(play.state().falling_next, 0);
  EXPECT_TRUE(std::all_of(play.state().atom_pool.begin(), play.state().atom_pool.end(),
                          [](PieceCode c) { return c == diamond_code; }));
}

TEST(KeypadStage, Arithmetic) {
  struct Case {
    int digit, mask;
    std::optional<int> stage;
  };
  const Case cases[] = {{0, 0, std::nullopt}, {1, 0, 1},  {9, 0, 9},  {0, 2, 10},
                        {9, 2, 19},           {0, 4, 20}, {5, 4, 25}, {0, 6, 30},
                        {9, 6, 39},           {3, 1, std::nullopt},   {9, 7, std::nullopt},
                        {0, 3, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(keypad_stage(c.digit, c.mask), c.stage) << c.digit << "/" << c.mask;
}

TEST_F(QuotaMode, TheKeypadJumpsOnlyInQuotaModeWhileTheFallRunsOrPaused) {
  for (int n : {2, 12, 39}) stage(n, {"", "", "", "", "C"}, 1, 0, {"H"});
  stage(1, {"", "", "", "", ""}, 1, 0, {"H"});
  EXPECT_FALSE(play.key(vk::keypad_0 + 2, 0));
  EXPECT_FALSE(play.state().quota_mode);
  EXPECT_TRUE(said().empty());

  play.start_quota();
  said();
  play.key(vk::keypad_0 + 2, vk::ctrl);
  EXPECT_EQ(play.state().goal_number, 12);
  EXPECT_FALSE(play.state().goal_armed);
  EXPECT_EQ(said().size(), 2u);
  for (int mask : {vk::shift, vk::shift | vk::ctrl | vk::alt}) {
    play.key(vk::keypad_0 + 9, mask);
    EXPECT_EQ(play.state().goal_number, 12);
  }
  play.key(vk::keypad_0, 0);
  EXPECT_EQ(play.state().goal_number, 12);
  play.key(vk::p, 0);
  play.key(vk::keypad_0 + 9, vk::ctrl | vk::alt);
  EXPECT_EQ(play.state().goal_number, 39);
  EXPECT_FALSE(play.state().paused);
  EXPECT_TRUE(play.clocks().fall);
  // While a resolution runs the fall does not: refused.
  play.key(vk::enter, 0);
  ASSERT_TRUE(play.clocks().pass);
  EXPECT_FALSE(play.key(vk::keypad_0 + 2, 0));
  EXPECT_EQ(play.state().goal_number, 39);
  EXPECT_FALSE(play.ステージ選択(2));  // nor by the stage menu
  settle();
  EXPECT_TRUE(play.ステージ選択(2));
  EXPECT_EQ(play.state().goal_number, 2);
}

// The three goal checks, each meeting its goal in the middle of a pass or at
// its end: the stage is cleared once, the next stage set up on a clean board.
TEST_F(QuotaMode, GoalsAreMetAtTheirThreePoints) {
  struct Case {
    const char* what;
    std::array<std::string, 5> cols;
    int type, target;
    std::vector<std::string> falling;
    int column;
  };
  const Case cases[] = {
      {"molecule, when counted", {"", "H", "O", "", ""}, 3, 12, {"H"}, 4},
      {"clear, when packing empties the board", {"", "", "C", "", ""}, 1, 0, {"O"}, 3},
      {"chain, at the end of the resolution", {"", "O", "H O", "", ""}, 2, 2, {"H"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage(5, c.cols, c.type, c.target, c.falling);
    stage(6, {"◇", "◇", "◇", "◇", "◇"}, 3, 14, {"C", "C"});
    play.start_quota();
    play.ステージ選択(5);
    said();
    land(c.column);
    EXPECT_EQ(said(), (std::vector<std::string>{"stage 5 cleared",
                                                "ステージ6\r\n最短1手、ヒント：例\r\n落ちる物：C、C\r\n"
                                                "二酸化炭素を発生させるべし。",
                                                "準備ができたらOKを押して下さい。"}));
    EXPECT_TRUE(play.cleared_stages()[5]);
    EXPECT_EQ(play.state().goal_number, 6);
    EXPECT_FALSE(play.state().goal_armed);
    EXPECT_EQ(record.text(Display::goal), "面6：二酸化炭素を発生させるべし。");
    // Nothing of the old resolution reached the new board.
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(play.state().board.記号取得(x, 1), "◇") << x;
    EXPECT_EQ(play.state().next_free_row[1], 2);
    EXPECT_EQ(play.state().fall_suppression, 1000);
    EXPECT_FALSE(play.clocks().pass);
    EXPECT_FALSE(play.clocks().frame);
    EXPECT_TRUE(play.clocks().fall);
    EXPECT_TRUE(play.state().falling_active);  // so that an activation resumes this fall
    EXPECT_EQ(play.state().board.text(falling_atom), "C");
    play.key(vk::q, 0);
    mark_cleared(play, {5}, false);
  }
}

TEST_F(QuotaMode, AResolutionThatEndsTheGameMeetsNoChainGoal) {
  // Column 3 fills while an H pair vanishes, a chain of 1: game over, no clear.
  stage(1, {"", "", "◇ ◇ ◇ ◇ ◇ ◇ ◇", "H", "H"}, 2, 1, {"◇"});
  play.start_quota();
  said();
  play.key(vk::enter, 0);  // fills column 3 while the H pair vanishes
  settle();
  EXPECT_EQ(said(), (std::vector<std::string>{"game over"}));
  EXPECT_FALSE(play.cleared_stages()[1]);
  EXPECT_FALSE(play.clocks().fall);
}

TEST_F(QuotaMode, TheCourseEndsOnceAndEditorStagesLeadToStageOne) {
  stage(30, {"", "", "C", "", ""}, 1, 0, {"O"});
  stage(1, {"", "", "", "", ""}, 1, 0, {"H"});
  stage(35, {"", "", "C", "", ""}, 1, 0, {"O"});
  mark_cleared(play, stages_through(29));
  play.start_quota();
  play.ステージ選択(30);
  said();
  land(3);
  EXPECT_EQ(said(), (std::vector<std::string>{"stage 30 cleared", "おめでとうございます。",
                                              "全てクリアしました。", "game over"}));
  EXPECT_TRUE(play.cleared_stages()[0]);
  EXPECT_FALSE(play.state().falling_active);
  EXPECT_FALSE(play.clocks().pass || play.clocks().frame || play.clocks().fall);

  // Once per settings file: the next clear of 30 leads on to stage 1.
  play.start_quota();
  play.ステージ選択(30);
  said();
  land(3);
  EXPECT_EQ(said()[1], "ステージ1(クリア済み)\r\n最短1手、ヒント：例\r\n落ちる物：H\r\n全消しすべし。");
  EXPECT_EQ(play.state().goal_number, 1);

  play.ステージ選択(35);
  said();
  land(3);
  EXPECT_EQ(play.state().goal_number, 1);
  EXPECT_TRUE(play.cleared_stages()[35]);
}

TEST_F(QuotaMode, AnUnreadableStageEndsTheQuotaGame) {
  stage(1, {"", "", "C", "", ""}, 1, 0, {"O"});
  std::filesystem::remove(stage_file_path(data.path(), 2));
  play.start_quota();
  said();
  land(3);
  const std::vector<std::string> t = said();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "stage 1 cleared");
  EXPECT_NE(t[1].find("2.dat"), std::string::npos) << t[1];
  EXPECT_EQ(t[2], "game over");
  EXPECT_TRUE(play.cleared_stages()[1]);
  EXPECT_FALSE(play.clocks().fall);
}

TEST_F(QuotaMode, AFullMiddleColumnEndsTheGameAsTheStageStarts) {
  // Eight atoms in column 3: no atom can fall, as when it fills up in play.
  stage(1, {"", "", "C O C O C O C O", "", ""}, 3, 1, {"H", "H"});
  play.start_quota();
  const std::vector<std::string> t = said();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2], "game over");
  EXPECT_FALSE(play.clocks().fall);
  EXPECT_EQ(play.state().board.記号取得(3, 8), "O");  // the stage as it was written
  EXPECT_EQ(play.state().next_free_row[3], 9);
  EXPECT_FALSE(play.key(vk::enter, 0));
}

TEST_F(QuotaMode, AnUncheckedGoalKindIsSaidInTheAnnouncement) {
  stage(1, {"", "", "", "", ""}, 3, 21, {"F"});  // 酸化弗素
  settings.z(21, 0);
  options = play_options(settings);
  play.start_quota();
  const std::string first = said().at(0);
  EXPECT_NE(first.find("\r\n※酸化弗素は設定で発生しないようになっているため"), std::string::npos) << first;
  play.key(vk::q, 0);
  // Greyed out with fluorine atoms off but still checked: recognised, so
  // nothing is said.
  settings.z(21, 1);
  settings.set(settings.F原子, 0);
  options = play_options(settings);
  said();
  play.start_quota();
  EXPECT_EQ(said().at(0).find("※"), std::string::npos);
}

// The window: its menus, the score display and the ranking window while
// quota mode runs, the box of a cleared stage and its menu item, and what
// the end of a quota game leaves.
class QuotaWindow : public testing::GameTest {
 protected:
  StageWriter stage{data.path()};
  void land(int x) {
    for (int i = 0; i < 4 && game.play.state().fall_x != x; ++i)
      game.key_down(game.play.state().fall_x < x ? vk::right : vk::left, 0);
    ASSERT_EQ(game.play.state().fall_x, x);
    game.key_down(vk::enter, 0);
    settle();
  }
  MenuItem& stage_item(int n) { return game.menu_bar.at(stage_menu_names[n / 10], n); }
  // The boxes' texts since the last call.
  std::vector<std::string> texts() {
    std::vector<std::string> t;
    for (const MessageBox& b : ws.boxes) t.push_back(b.text);
    ws.boxes.clear();
    return t;
  }
  // A quota game over: its box, the way back to the menus, every timer stopped.
  void expect_quota_game_over() {
    ASSERT_FALSE(ws.boxes.empty());
    EXPECT_EQ(ws.boxes.back().text, "ゲームオーバー");
    EXPECT_FALSE(game.menu_bar.at("ステージ変更").visible);
    for (const char* item : {"start", "ノルマ"}) EXPECT_TRUE(game.menu_bar.at(item).enabled) << item;
    EXPECT_FALSE(game.Timer2.running() || game.Timer3.running() || game.落下タイマー.running());
    EXPECT_FALSE(ws.ended);  // the program goes on
  }
};

TEST_F(QuotaWindow, TheMenuItemHidesTheScoreAndLocksTheMenus) {
  stage(1, {"", "", "H", "", ""}, 3, 1, {"H", "O"});
  game.ノルマ_click();
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_FALSE(game.得点表示.visible);
  EXPECT_TRUE(game.menu_bar.at("ステージ変更").visible);
  for (const char* m : {"start", "ノルマ", "オプション", "二番目"}) EXPECT_FALSE(game.menu_bar.at(m).enabled) << m;
  EXPECT_FALSE(game.ranking().Command1.enabled);
}

TEST_F(QuotaWindow, TheStageMenuChoosesAStageAndAClearedStageIsChecked) {
  stage(2, {"", "", "", "", "C"}, 1, 0, {"H"});
  stage(5, {"", "", "C", "", ""}, 1, 0, {"O"});
  game.ノルマ_click();
  game.menu_bar.click("変更あ", 2);
  EXPECT_EQ(game.play.state().goal_number, 2);
  game.menu_bar.click("変更あ", 5);
  EXPECT_EQ(game.play.state().goal_number, 5);
  ws.boxes.clear();
  land(3);
  ASSERT_FALSE(ws.boxes.empty());
  EXPECT_EQ(ws.boxes[0].text, "ノルマ達成！クリア！！");
  EXPECT_TRUE(stage_item(5).checked);
  EXPECT_TRUE(game.落下タイマー.running());  // on stage 6
}

TEST_F(QuotaWindow, TheClearBoxShowsTheMoleculesChainAndTheNextStageOpensWithoutItsMessage) {
  stage(1, {"", "", "H", "", ""}, 3, kind::水素, {"H"});
  stage(2, {"", "", "C", "", ""}, 1, 0, {"O"});
  game.ノルマ_click();
  struct Seen {
    std::string box, chain, message;
  };
  std::vector<Seen> seen;
  ws.on_ask = [&](const MessageBox& b) { seen.push_back({b.text, game.連鎖数表示.text, game.発生物質表示.text}); };
  land(3);
  ws.on_ask = nullptr;
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0].box, "ノルマ達成！クリア！！");
  EXPECT_EQ(seen[0].chain, "1");  // not the "0" of the fall step before
  EXPECT_EQ(seen[0].message, "水素発生！！");
  EXPECT_EQ(seen[1].box.rfind("ステージ2", 0), 0u);
  EXPECT_EQ(seen[1].message, "");  // stage 1's molecule is not stage 2's
}

TEST_F(QuotaWindow, AResolutionThatEndsTheGame) {
  stage(1, {"", "", "◇ ◇ ◇ ◇ ◇ ◇ ◇", "H", "H"}, 2, 1, {"◇"});
  game.ノルマ_click();
  game.key_down(vk::enter, 0);
  settle();
  expect_quota_game_over();
}

TEST_F(QuotaWindow, TheCourseCompleted) {
  stage(30, {"", "", "C", "", ""}, 1, 0, {"O"});
  mark_cleared(game.play, stages_through(29));
  game.ノルマ_click();
  game.menu_bar.click("変更え", 30);
  land(3);
  expect_quota_game_over();
  EXPECT_TRUE(stage_item(30).checked);
}

TEST_F(QuotaWindow, AnUnreadableStage) {
  stage(1, {"", "", "C", "", ""}, 1, 0, {"O"});
  std::filesystem::remove(stage_file_path(data.path(), 2));
  game.ノルマ_click();
  land(3);
  expect_quota_game_over();
  EXPECT_TRUE(stage_item(1).checked);
}

TEST_F(QuotaMode, AStageWhoseGoalCannotBeWordedShowsNoneNotTheLastOne) {
  settings.set(settings.指令モード, 1);
  options = play_options(settings);
  stage(1, {"", "", "", "", ""}, 3, 12, {"H"});
  stage(2, {"", "", "", "", ""}, 7, 1, {"H"});   // no such goal type
  stage(3, {"", "", "", "", ""}, 2, 2, {"H"});
  stage(4, {"", "", "", "", ""}, 3, 60, {"H"});  // no such molecule
  play.start_quota();
  EXPECT_EQ(record.text(Display::goal), "面1：水を発生させるべし。");
  for (auto [n, shown] : {std::pair{2, ""}, {3, "面3：2連鎖すべし。"}, {4, ""}}) {
    ASSERT_TRUE(play.ステージ選択(n));
    EXPECT_EQ(record.text(Display::goal), shown) << n;
  }
}

TEST_F(QuotaWindow, WithoutTheGoalLabelTheAnnouncementNamesTheGoalAndCanBeShownAgain) {
  stage(1, {"", "", "", "", ""}, 3, 12, {"H"}, "最短1手、ヒント：例");
  stage(2, {"", "", "", "", ""}, 2, 3, {"H"}, "最短1手、ヒント：例");
  stage(3, {"", "", "", "", ""}, 9, 1, {"H"}, "最短1手、ヒント：例");
  for (int label : {0, 1}) {
    settings.set(settings.指令モード, label);
    texts();
    game.ノルマ_click();
    const std::string words = label ? "" : "\r\n水を発生させるべし。";
    EXPECT_EQ(texts().at(0), "ステージ1\r\n最短1手、ヒント：例\r\n落ちる物：H" + words);

    // Shown again from the stage menu: the fall waits while it is open.
    game.menu_bar.click("ステージ説明");
    EXPECT_EQ(texts(), std::vector<std::string>{"ステージ1\r\n最短1手、ヒント：例\r\n落ちる物：H" + words});
    EXPECT_TRUE(game.落下タイマー.running());
    game.key_down(vk::q, 0);
  }
  settings.set(settings.指令モード, 0);
  game.ノルマ_click();
  game.ステージ選択(2);
  game.ステージ選択(3);  // a goal without words: no line
  const std::vector<std::string> t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "ステージ2\r\n最短1手、ヒント：例\r\n落ちる物：H\r\n3連鎖すべし。"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "ステージ3\r\n最短1手、ヒント：例\r\n落ちる物：H"), t.end());

  // Paused it shows and stays paused; outside quota mode it is hidden.
  game.key_down(vk::p, 0);
  game.menu_bar.click("ステージ説明");
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_FALSE(game.落下タイマー.running());
  game.key_down(vk::p, 0);
  game.key_down(vk::q, 0);
  texts();
  game.menu_bar.click("ステージ説明");
  EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace pirukan
