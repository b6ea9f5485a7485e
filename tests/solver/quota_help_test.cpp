// Quota mode's help through the main window and the play engine, answered
// by the solver, over every stage shipped in the data folder: the hints
// lead along a shortest solution, a wrong drop into a dead end is noticed at
// once, and each stage's demonstration clears it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "game/end_messages.h"
#include "game_fixture.h"
#include "solver/advisor.h"
#include "solver/search.h"

namespace pirukan {
namespace {

class QuotaHelp : public testing::GameTest {
 protected:
  solve::Advisor advisor;

  void SetUp() override {
    game.set_advice(&advisor);
    GameTest::SetUp();
    offer_quota();
    game.ノルマ_click();
  }

  // The stages in the data folder, whatever the course holds today.
  std::vector<int> shipped_stages() const {
    std::vector<int> found;
    for (int n = first_stage; n <= last_stage; ++n)
      if (std::filesystem::exists(data.path() / (std::to_string(n) + ".dat"))) found.push_back(n);
    return found;
  }

  // The solver's own least number of moves from the stage's start.
  int least_moves(int n) {
    solve::StagePlay play(read_stage_for_game(data.path(), n), game.settings_record());
    return int(solve::Solver(play, play.start().state().falling_count, {}).solve().solution.size());
  }

  // Sets stage n up; a quota game that has ended (the course completed) is
  // started again first.
  bool start_stage(int n) {
    if (!game.play.clocks().fall) game.ノルマ_click();
    return game.ステージ選択(n);
  }

  bool cleared() const {
    for (const MessageBox& b : ws.boxes)
      if (b.text == stage_cleared_message) return true;
    return false;
  }

  // Plays a move as the player would: the keys, the steering, Enter.
  void play_move(const StageMove& m) {
    for (int key : m.keys) game.key_down(key, 0);
    for (int i = 0; i < columns && game.play.state().fall_x != m.column; ++i)
      game.key_down(game.play.state().fall_x < m.column ? vk::right : vk::left, 0);
    ASSERT_EQ(game.play.state().fall_x, m.column);
    game.key_down(vk::enter, 0);
    settle();
  }
};

TEST_F(QuotaHelp, FollowingTheHintsAloneClearsEveryStageInItsLeastMoves) {
  for (int n : shipped_stages()) {
    SCOPED_TRACE("stage " + std::to_string(n));
    const int least = least_moves(n);
    ASSERT_GT(least, 0);
    ASSERT_TRUE(start_stage(n));
    ws.boxes.clear();
    int moves = 0;
    while (!cleared() && moves <= least) {
      game.ヒント_click();
      ASSERT_TRUE(game.hint && game.hint->kind == Advice::Kind::way);
      // Each hint still promises the rest of a shortest solution.
      EXPECT_EQ(int(game.hint->moves.size()), least - moves);
      EXPECT_TRUE(game.ヒント列.visible);
      play_move(game.hint->moves.front());
      ++moves;
    }
    EXPECT_TRUE(cleared());
    EXPECT_EQ(moves, least);
  }
}

// A stage of fourteen moves whose last needs a conversion key (the solver
// benchmark's): the hint says the key first, in the same line.
TEST_F(QuotaHelp, AHintSaysTheConversionKeyFirst) {
  std::filesystem::copy_file(PIRUKAN_SOURCE_DIR "/bench/stages/fourteen_moves.dat", data.path() / "31.dat",
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(start_stage(31));
  ws.boxes.clear();
  std::vector<std::string> said;
  for (int moves = 0; moves < 14 && !cleared(); ++moves) {
    game.ヒント_click();
    ASSERT_TRUE(game.hint && game.hint->kind == Advice::Kind::way);
    said.push_back(ws.boxes.back().text);
    play_move(game.hint->moves.front());
  }
  EXPECT_TRUE(cleared());
  ASSERT_EQ(said.size(), 14u);
  EXPECT_EQ(said.front(), "あと14手：この原子は1列目へ");
  EXPECT_EQ(said.back(), "あと1手：F5キーで変えてから4列目へ");

  // Its demonstration shows the conversion on the message line, a step of
  // its own before the drop.
  ASSERT_TRUE(start_stage(31));
  game.お手本_click();
  ASSERT_TRUE(game.demonstrating());
  ws.boxes.clear();
  bool conversion_shown = false;
  for (int step = 0; step < 200 && game.demonstrating(); ++step) {
    settle();
    game.お手本タイマー.tick();
    conversion_shown = conversion_shown || game.発生物質表示.text == "炭素原子の崩壊！！";
  }
  EXPECT_TRUE(conversion_shown);
  EXPECT_TRUE(cleared());
}

TEST_F(QuotaHelp, AWrongDropIntoADeadEndIsNoticedAtOnce) {
  int dead_ends = 0;
  bool notice_behind_announcement = false;
  ws.on_ask = [&](const MessageBox& b) {
    if (b.text.starts_with("ステージ")) notice_behind_announcement |= game.クリア判定表示.visible;
  };
  for (int n : shipped_stages()) {
    for (int x = 1; x <= columns; ++x) {
      SCOPED_TRACE("stage " + std::to_string(n) + ", column " + std::to_string(x));
      ASSERT_TRUE(start_stage(n));
      EXPECT_FALSE(game.dead_end.has_value());
      ws.boxes.clear();
      play_move({{}, x});
      if (cleared() || !game.play.clocks().fall) continue;  // the stage is over: nothing to say
      // Asked of the solver as pirukan-solve asks it, with its own bound of
      // diamonds after the list: can the goal still be met from here?
      solve::StagePlay play(read_stage_for_game(data.path(), n), game.settings_record());
      const bool lost = solve::Solver(play, play.start().state().falling_count, {}).solve_from(game.play.state()).verdict ==
                        solve::Verdict::no_solution;
      ASSERT_TRUE(game.dead_end.has_value());
      EXPECT_EQ(*game.dead_end, lost);
      EXPECT_EQ(game.クリア判定表示.visible, lost);
      if (!lost) continue;
      ++dead_ends;
      EXPECT_EQ(game.クリア判定表示.text, dead_end_notice);
      game.ヒント_click();
      EXPECT_EQ(ws.boxes.back().text, "この局面からはクリアできません。");
      EXPECT_FALSE(game.ヒント列.visible);
    }
  }
  // The course teaches by first moves that lose.
  EXPECT_GT(dead_ends, 0);
  // A stage set up anew forgets it, already behind its announcement.
  EXPECT_FALSE(notice_behind_announcement);
  ASSERT_TRUE(start_stage(shipped_stages().front()));
  EXPECT_FALSE(game.dead_end.has_value());
  EXPECT_FALSE(game.クリア判定表示.visible);
}

TEST_F(QuotaHelp, WithTheNoticeOffNothingIsAsked) {
  game.set_dead_end_checks(false);
  const int n = shipped_stages().front();
  ASSERT_TRUE(start_stage(n));
  play_move({{}, 1});
  EXPECT_FALSE(game.dead_end.has_value());
  EXPECT_FALSE(game.クリア判定表示.visible);
}

TEST_F(QuotaHelp, TheDemonstrationOfEveryStageClearsItAndReturnsToItsStart) {
  EXPECT_FALSE(game.menus.お手本->enabled);
  for (int n : shipped_stages()) {
    SCOPED_TRACE("stage " + std::to_string(n));
    ASSERT_TRUE(start_stage(n));
    game.key_down(vk::q, 0);  // the player gives up: the stage is lost
    ASSERT_TRUE(game.menus.お手本->enabled);
    const auto cleared_before = game.play.cleared_stages();
    ws.boxes.clear();
    game.お手本_click();
    ASSERT_TRUE(game.demonstrating());
    // Other keys are the demonstration's own meanwhile.
    game.key_down(vk::enter, 0);
    game.key_down(vk::left, 0);
    EXPECT_EQ(game.play.state().landings, 0);
    EXPECT_FALSE(game.落下タイマー.running());
    for (int step = 0; step < 200 && game.demonstrating(); ++step) {
      settle();
      game.お手本タイマー.tick();
    }
    EXPECT_FALSE(game.demonstrating());
    EXPECT_TRUE(cleared());
    // Back at the stage's start, ready to play, the player's record as it was.
    EXPECT_EQ(game.play.state().goal_number, n);
    EXPECT_EQ(game.play.state().landings, 0);
    EXPECT_TRUE(game.落下タイマー.running());
    EXPECT_EQ(game.play.cleared_stages(), cleared_before);
  }
}

// The demonstration is of the stage the player is on, offered once that
// stage was cleared or a try of it lost, and play returns to that stage.
TEST_F(QuotaHelp, TheDemonstrationIsOfTheStageInPlayOnceItWasClearedOrLost) {
  ASSERT_TRUE(start_stage(1));
  for (int moves = 0; moves < 10 && !cleared(); ++moves) {
    game.ヒント_click();
    ASSERT_TRUE(game.hint && game.hint->kind == Advice::Kind::way);
    play_move(game.hint->moves.front());
  }
  ASSERT_TRUE(cleared());
  ASSERT_EQ(game.play.state().goal_number, 2);
  EXPECT_FALSE(game.menus.お手本->enabled);  // stage 2 was neither cleared nor lost
  game.key_down(vk::q, 0);
  EXPECT_TRUE(game.menus.お手本->enabled);
  ASSERT_TRUE(start_stage(2));
  EXPECT_TRUE(game.menus.お手本->enabled);  // a try of it was lost
  game.お手本_click();
  ASSERT_TRUE(game.demonstrating());
  for (int step = 0; step < 200 && game.demonstrating(); ++step) {
    settle();
    game.お手本タイマー.tick();
  }
  EXPECT_EQ(game.play.state().goal_number, 2);
  EXPECT_EQ(game.play.state().landings, 0);
  EXPECT_FALSE(game.play.cleared_stages()[2]);
  ASSERT_TRUE(start_stage(1));
  EXPECT_TRUE(game.menus.お手本->enabled);  // cleared
}

// A stage of one move whose water can also be made in two: H O on the
// floor, two H to fall.
StageRecord water_in_one() {
  StageRecord r;
  r.stage_comment = "最短1手、ヒント：水";
  r.board[cell_index(1, 1)] = "H";
  r.board[cell_index(2, 1)] = "O";
  r.next_free_row = {2, 2, 1, 1, 1};
  r.goal_type = GoalType::molecule;
  r.goal_target = kind::水;
  r.falling_list = {"H", "H"};
  r.stage_drop_text = drop_text_for(r.falling_list);
  return r;
}

TEST_F(QuotaHelp, TheRecordsFollowClearsHintsAndUndos) {
  for (int n : {31, 32}) write_stage(data.path(), n, water_in_one());
  const auto stars = [this](int n) { return game.records().stages[std::size_t(n)]; };
  ASSERT_TRUE(start_stage(1));
  play_move({{}, 3});
  ASSERT_TRUE(cleared());
  EXPECT_EQ(stars(1), (StageBest{true, 1, 3}));
  // Stage 2 with a hint: in the least moves, but helped.
  ws.boxes.clear();
  game.ヒント_click();
  ASSERT_TRUE(game.hint && game.hint->kind == Advice::Kind::way);
  play_move(game.hint->moves.front());
  ASSERT_TRUE(cleared());
  EXPECT_EQ(stars(2), (StageBest{true, 1, 2}));
  // Stage 31 after an undo; stage 32 in two moves.
  ASSERT_TRUE(start_stage(31));
  play_move({{}, 5});
  game.key_down(vk::backspace, 0);
  ws.boxes.clear();
  play_move({{}, 3});
  ASSERT_TRUE(cleared());
  EXPECT_EQ(stars(31), (StageBest{true, 1, 2}));
  ASSERT_TRUE(start_stage(32));
  play_move({{}, 5});
  ws.boxes.clear();
  play_move({{}, 3});
  ASSERT_TRUE(cleared());
  EXPECT_EQ(stars(32), (StageBest{true, 2, 1}));
  EXPECT_FALSE(stars(3).cleared);

  // The map shows them, and plays the stage chosen.
  game.ステージ一覧_click();
  ASSERT_TRUE(game.stage_map);
  EXPECT_FALSE(game.落下タイマー.running());
  const StageMapCell& first = game.stage_map->cells.at(0);
  EXPECT_EQ(first.text(), "1\n水素\n最短1手\n★★★ 1手");
  EXPECT_EQ(game.stage_map->cells.at(31).text(), "32\n水\n最短1手\n★ 2手");
  game.stage_map_choose(32);
  EXPECT_FALSE(game.stage_map);
  EXPECT_EQ(game.play.state().goal_number, 32);
  EXPECT_TRUE(game.落下タイマー.running());
}

TEST_F(QuotaHelp, ClearingTheLastStageOfTheCourseSaysWhatComesNext) {
  write_stage(data.path(), 30, water_in_one());
  std::vector<int> course;
  for (int n = 1; n <= 28; ++n) course.push_back(n);
  testing::mark_cleared(game.play, course);
  ASSERT_TRUE(start_stage(30));
  play_move({{}, 3});
  EXPECT_NE(std::find_if(ws.boxes.begin(), ws.boxes.end(),
                         [](const MessageBox& b) { return b.text.find("まだクリアしていないステージ") != std::string::npos; }),
            ws.boxes.end());
  EXPECT_EQ(game.play.state().goal_number, 1);
  testing::mark_cleared(game.play, {29});
  ASSERT_TRUE(start_stage(30));
  ws.boxes.clear();
  play_move({{}, 3});
  ASSERT_GE(ws.boxes.size(), 3u);
  EXPECT_EQ(ws.boxes[1].text.rfind("コースを全部クリアしました。", 0), 0u) << ws.boxes[1].text;
  EXPECT_EQ(ws.boxes[2].text, "おめでとうございます。");
}

TEST_F(QuotaHelp, EscStopsTheDemonstrationAtTheStagesStart) {
  const int n = shipped_stages().back();
  ASSERT_TRUE(start_stage(n));
  game.key_down(vk::q, 0);
  game.お手本_click();
  ASSERT_TRUE(game.demonstrating());
  game.お手本タイマー.tick();
  game.key_down(vk::escape, 0);
  EXPECT_FALSE(game.demonstrating());
  EXPECT_FALSE(game.お手本タイマー.running());
  EXPECT_EQ(game.play.state().goal_number, n);
  EXPECT_EQ(game.play.state().landings, 0);
  EXPECT_TRUE(game.落下タイマー.running());
}

// Answers that come later, held until the test hands them over, as the
// game's windows get them from their background searches.
class HeldAdvice : public StageAdvice {
 public:
  void ask_way_on(AdviceQuestion q, std::function<void(Advice)> answered) override {
    way = [q = std::move(q), answered = std::move(answered)] { answered(solve::shortest_way_on(q)); };
  }
  void ask_clearable(AdviceQuestion, std::function<void(std::optional<bool>)>) override {}
  std::function<void()> way;
};

class LaterAnswers : public QuotaHelp {
 protected:
  HeldAdvice held;
  void SetUp() override {
    QuotaHelp::SetUp();
    game.set_advice(&held);
    ASSERT_TRUE(start_stage(shipped_stages().front()));
    ws.boxes.clear();
  }
};

TEST_F(LaterAnswers, TheHintWaitsWithTheFallAndComesForTheBoardItWasAskedOn) {
  game.ヒント_click();
  ASSERT_TRUE(held.way);
  EXPECT_TRUE(ws.boxes.empty());
  EXPECT_FALSE(game.落下タイマー.running());
  game.ヒント_click();  // asked already: not asked again
  held.way();
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_TRUE(ws.boxes.back().text.starts_with("あと"));
  EXPECT_TRUE(game.落下タイマー.running());
}

TEST_F(LaterAnswers, AnAnswerForAPieceThatHasLandedIsDropped) {
  game.ヒント_click();
  const auto answer = held.way;
  play_move({{}, 1});
  const std::size_t boxes = ws.boxes.size();
  answer();
  EXPECT_EQ(ws.boxes.size(), boxes);
  EXPECT_FALSE(game.hint.has_value());
}

TEST_F(LaterAnswers, EscGivesUpAHintStillSearched) {
  game.ヒント_click();
  const auto answer = held.way;
  game.key_down(vk::escape, 0);  // the quit question, answered no
  EXPECT_TRUE(game.落下タイマー.running());
  const std::size_t boxes = ws.boxes.size();
  answer();
  EXPECT_EQ(ws.boxes.size(), boxes);
  game.ヒント_click();  // asked anew
  EXPECT_FALSE(game.落下タイマー.running());
}

TEST_F(LaterAnswers, TheDemonstrationStartsWhenItsAnswerComes) {
  game.key_down(vk::q, 0);
  game.お手本_click();
  EXPECT_FALSE(game.demonstrating());
  EXPECT_FALSE(game.落下タイマー.running());
  held.way();
  EXPECT_TRUE(game.demonstrating());
}

// "No way" only where the search saw every way: a search cut at its bound of
// diamonds after the list does not say the stage is lost.
TEST(SolverBound, NoWayOnlyWhenTheSearchRanOut) {
  StageRecord stage;  // make nitrogen from two oxygen atoms: never, without energy
  stage.goal_type = GoalType::molecule;
  stage.goal_target = kind::窒素;
  stage.falling_list = {"O", "O"};
  stage.stage_drop_text = drop_text_for(stage.falling_list);
  solve::StagePlay play(stage, std::nullopt);
  solve::Limits cut;
  cut.diamonds_after_list = 0;
  const solve::Result bounded = solve::Solver(play, 2, cut).solve();
  EXPECT_EQ(bounded.verdict, solve::Verdict::no_solution);
  EXPECT_TRUE(bounded.depth_bound);
  // Past the list only diamonds fall and no key changes a cell: all seen.
  const solve::Result full = solve::Solver(play, 2, {}).solve();
  EXPECT_EQ(full.verdict, solve::Verdict::no_solution);
  EXPECT_FALSE(full.depth_bound);
}

// Hydrogen is made by no rule: two oxygen atoms can never make a hydrogen
// molecule, whatever the bound, and the search need not look.
TEST(SolverBound, TooFewOfAnAtomNoRuleMakesIsNoWayAtOnce) {
  StageRecord stage;
  stage.goal_type = GoalType::molecule;
  stage.goal_target = kind::水素;
  stage.falling_list = {"O", "O"};
  stage.stage_drop_text = drop_text_for(stage.falling_list);
  solve::StagePlay play(stage, std::nullopt);
  const solve::Result r = solve::Solver(play, 2, {}).solve();
  EXPECT_EQ(r.verdict, solve::Verdict::no_solution);
  EXPECT_FALSE(r.depth_bound);
  EXPECT_EQ(r.positions, 1u);
}

}  // namespace
}  // namespace pirukan
