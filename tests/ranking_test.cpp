// The ranking check, the entry of a name, the figures and verdict of the
// result window, and the windows' ways from one to the next.
#include <cctype>
#include <gtest/gtest.h>

#include "datafiles/score_file.h"
#include "game/result_figures.h"
#include "game_fixture.h"

namespace pirukan::testing {
namespace {

RankingList scores(std::array<std::int32_t, 5> s) {
  RankingList l;
  for (int p = 0; p < 5; ++p) l[p] = {"p" + std::to_string(p + 1), s[p]};
  return l;
}

struct Entry {
  const char* what;
  std::array<std::int32_t, 5> before;
  std::int32_t score;
  int rank_position;  // 0: no place, the ranking opens at once
  std::array<std::int32_t, 5> after;
  std::array<const char*, 5> names_after;
};

class RankingEntryTest : public GameTest, public ::testing::WithParamInterface<Entry> {};

TEST_P(RankingEntryTest, ScoreEntersBelowEqualScoresAndTheFifthDropsOut) {
  const Entry& e = GetParam();
  game.ranking_table.list(0, 0) = scores(e.before);
  game.play.set_up([&](PlayState& ps) { ps.score = e.score; });
  game.優秀();
  EXPECT_FALSE(game.enabled);
  if (e.rank_position == 0) {
    EXPECT_FALSE(game.name_entry.visible);
    ASSERT_TRUE(game.ranking_window());
    EXPECT_TRUE(game.ranking_window()->visible);
  } else {
    EXPECT_TRUE(game.name_entry.visible);
    EXPECT_EQ(game.rank_position, e.rank_position);
    EXPECT_FALSE(game.ranking().visible);
    game.name_entry.type("new");
    ws.answers = {Answer::yes};
    game.name_entry.exit_();
    EXPECT_FALSE(game.name_entry.visible);
    EXPECT_TRUE(game.ranking().visible);
    EXPECT_FALSE(game.enabled);
  }
  const RankingList& l = game.ranking_table.list(0, 0);
  for (int p = 0; p < 5; ++p) {
    EXPECT_EQ(l[p].score, e.after[p]) << e.what << " place " << p + 1;
    EXPECT_EQ(l[p].name, e.names_after[p]) << e.what << " place " << p + 1;
    EXPECT_EQ(game.ranking().名前[p].text, e.names_after[p]);
    EXPECT_EQ(game.ranking().点[p].text, std::to_string(e.after[p]));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankingEntryTest,
    ::testing::Values(
        Entry{"middle", {500, 400, 300, 200, 100}, 300, 4, {500, 400, 300, 300, 200},
              {"p1", "p2", "p3", "new", "p4"}},
        Entry{"equal to place 3 above a lower place 4", {500, 400, 300, 100, 50}, 300, 4,
              {500, 400, 300, 300, 100}, {"p1", "p2", "p3", "new", "p4"}},
        Entry{"above place 1", {500, 400, 300, 200, 100}, 501, 1, {501, 500, 400, 300, 200},
              {"new", "p1", "p2", "p3", "p4"}},
        Entry{"just above place 5", {500, 400, 300, 200, 100}, 101, 5,
              {500, 400, 300, 200, 101}, {"p1", "p2", "p3", "p4", "new"}},
        Entry{"zero against zeros", {0, 0, 0, 0, 0}, 0, 0, {0, 0, 0, 0, 0},
              {"p1", "p2", "p3", "p4", "p5"}},
        Entry{"equal to the last", {500, 400, 300, 200, 100}, 100, 0, {500, 400, 300, 200, 100},
              {"p1", "p2", "p3", "p4", "p5"}}),
    // Stable names: the what, in letters and digits.
    [](const ::testing::TestParamInfo<Entry>& info) {
      std::string name;
      for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(GameTest, TheListIsTheCurrentHalfAndSet) {
  game.ranking_table.list(1, 3) = scores({9, 8, 7, 6, 5});
  settings.タイムアタック.value = 1;
  game.options_changed();
  settings.発生_selected = 3;
  settings.発生_tag = "3";
  game.play.set_up([&](PlayState& ps) { ps.score = 9; });
  game.優秀();
  EXPECT_EQ(game.rank_position, 2);
  EXPECT_EQ(game.ranking().時間.text, "タイムマッチ");
  EXPECT_EQ(game.ranking().消え方.text, "３つ以上");
  EXPECT_EQ(game.ranking().点[0].text, "9");
  EXPECT_EQ(game.ranking_table.list(0, 3), RankingList{});  // the endless list is untouched
}

TEST_F(GameTest, NameQuestions) {
  game.play.set_up([&](PlayState& ps) { ps.score = 10; });
  game.優秀();
  名前入力& n = game.name_entry;

  n.type("Ann");
  ws.answers = {Answer::no};
  n.exit_();
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes.back().title, "Annさん");
  EXPECT_EQ(ws.boxes.back().text, "名前は、『Ann』でよろしいですか？");
  EXPECT_EQ(ws.boxes.back().default_answer, Answer::yes);
  EXPECT_TRUE(n.visible);
  EXPECT_EQ(n.Text1.text, "Ann");

  n.Text1.text.clear();
  n.exit_();  // the default button of the empty-name question is No
  EXPECT_EQ(ws.boxes.back().title, "名無しの権兵衛さん");
  EXPECT_EQ(ws.boxes.back().text, "名前が入力されていませんがよろしいですか？");
  EXPECT_EQ(ws.boxes.back().default_answer, Answer::no);
  EXPECT_TRUE(n.visible);

  ws.answers = {Answer::yes};
  n.exit_();
  EXPECT_FALSE(n.visible);
  EXPECT_EQ(game.ranking_table.list(0, 0)[0].name, "名無しの権兵衛");
  EXPECT_EQ(game.ranking().名前[0].text, "名無しの権兵衛");
}

// Typed key by key into the name box, confirmed, written to the score file
// and read back after a restart: the name read back is the name shown.
struct TypedName {
  const char* typed;
  const char* shown;
};

class NameRoundTrip : public GameTest, public ::testing::WithParamInterface<TypedName> {};

TEST_P(NameRoundTrip, TypedShownAndReadBack) {
  const TypedName& c = GetParam();
  game.play.set_up([&](PlayState& ps) { ps.score = 10; });
  game.優秀();
  game.name_entry.type(c.typed);
  EXPECT_EQ(game.name_entry.Text1.text, c.shown) << c.typed;
  ws.answers = {Answer::yes};
  game.name_entry.exit_();
  ASSERT_EQ(game.ranking_table.list(0, 0)[0].name, c.shown);
  write_ranking(data.path(), game.ranking_table);
  EXPECT_EQ(read_ranking(data.path()).list(0, 0)[0].name, c.shown) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameRoundTrip,
    ::testing::Values(
        TypedName{"名無しの権兵衛", "名無しの権兵衛"},  // seven characters of two bytes each
        TypedName{"ABCDEFGH", "ABCDEFG"},                // the eighth key is dropped
        TypedName{"a,b ～①", "a,b ～①"},               // commas are quoted; ～ and ① are code page 932
        TypedName{"\\~", "\\~"},
        // Look-alikes that code page 932 stores as their twin become the twin as typed.
        TypedName{"〜〜", "～～"},  // U+301C, what a Japanese input method types
        TypedName{"1−2", "1－2"}, TypedName{"‖", "∥"}, TypedName{"a—b", "a―b"},
        TypedName{"¢£¬", "￠￡￢"},
        // Keys that could not come back as they are shown are dropped.
        TypedName{"a\"b", "ab"},  // the file has no escape for a quote
        TypedName{"¥5", "5"},      // would come back as a backslash
        TypedName{"‾x", "x"},      // would come back as "~"
        TypedName{"x한😀", "x"},   // not in code page 932
        TypedName{"a\tb\nc", "abc"},
        TypedName{"a\U000E0041", "a"}));  // dropped by the converter altogether

TEST(NameEntry, AnEditThatCannotBeStoredIsRefusedWhole) {
  EXPECT_EQ(名前入力::as_typed(""), "");
  EXPECT_EQ(名前入力::as_typed("〜ab〜"), "～ab～");  // a paste takes the twins too
  EXPECT_EQ(名前入力::as_typed("ab¥"), std::nullopt);
  EXPECT_EQ(名前入力::as_typed("ABCDEFGH"), std::nullopt);
  EXPECT_EQ(名前入力::as_typed("\xff"), std::nullopt);  // not UTF-8
}

TEST(ResultFigures, WorkedCases) {
  std::array<std::int16_t, molecule_kind_count> c{};
  c[0] = 2;  // two oxygen molecules: the danger total is −2
  ResultFigures f = result_figures(c, 0, 0, 0);
  EXPECT_EQ(f.danger_total, -2);
  EXPECT_EQ(f.danger, -268);  // 2·Int(−2/3·200), rounded down
  EXPECT_EQ(f.mania, 0);

  c = {};
  c[15] = 3;  // ozone
  c[12] = 1;  // water
  f = result_figures(c, 0, 0, 0);
  EXPECT_EQ(f.molecule_total, 4);
  EXPECT_EQ(f.mania_total, 0);
  EXPECT_EQ(f.danger, 240);  // 2·Int(3/5·200)

  c = {};
  c[31] = 2;  // mania and advanced
  c[37] = 3;  // mania, not advanced; with water a danger product
  c[12] = 4;
  c[1] = 5;   // hydrogen with oxygen
  c[0] = 6;
  f = result_figures(c, 3000000, 3, 2);
  EXPECT_EQ(f.molecule_total, 20);
  EXPECT_EQ(f.advanced_total, 2);
  EXPECT_EQ(f.mania_total, 5);
  EXPECT_EQ(f.danger_total, 5 * 6 + 3 * 4 - 6);
  // Int(3000000·9/10^6 + 2/21·50) + 2 = Int(27 + 4.76) + 2
  EXPECT_EQ(f.gamer, 33);
  EXPECT_EQ(f.mania, 2 * 47);  // 5/21·200 = 47.6
}

TEST(ResultFigures, LargeCountsDoNotWrapRound) {
  std::array<std::int16_t, molecule_kind_count> c{};
  c[1] = 30000;
  c[0] = 30000;
  c[37] = 30000;
  c[12] = 30000;
  const ResultFigures f = result_figures(c, 2147483647, 255, 0);
  EXPECT_EQ(f.molecule_total, 120000);
  EXPECT_EQ(f.danger_total, 2LL * 30000 * 30000 - 30000);
  EXPECT_GT(f.danger, 0);
  EXPECT_EQ(f.gamer, std::int64_t(2147483647.0 * 255 * 255 / 1e6));
}

TEST(ResultComment, FirstRuleThatHolds) {
  struct Case {
    std::int64_t score, chain, gamer, danger, mania;
    const char* comment;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 0, 0, 0, 0, "　あんたは、未熟者です。"},
           {12000, 6, 0, 0, 0, "　御前は、連鎖のスペシャリストです。"},
           {10000000, 0, 11, 0, 0, "　先生は、ゲーマーです。"},
           {9999999, 0, 0, 0, 101, "　あなたは、ヲタクです。"},
           {100001, 0, 0, 0, 51, "　あなたは、オタクです。"},
           {100000, 0, 0, 0, 31, "　君は、マニアです。"},
           {30001, 0, 0, 101, 30, "　君は、危険人物です。"},
           {10001, 5, 10, 100, 30, "　御前は、凡人です。"},
           {5000, 0, 0, 0, 0, "　あんたは、凡人です。"},
           {4999, 0, 0, -268, 0, "　あんたは、未熟者です。"},
       })
    EXPECT_EQ(result_comment(c.score, c.chain, c.gamer, c.danger, c.mania), c.comment)
        << c.score;
}

TEST_F(GameTest, EndOfGameFillsTheResultsAndClearsTheStatistics) {
  game.play.set_up([&](PlayState& ps) { ps.molecule_counts[15] = 3; });
  game.play.set_up([&](PlayState& ps) { ps.molecule_counts[12] = 1; });
  game.play.set_up([&](PlayState& ps) { ps.max_chain = 6; });
  game.play.set_up([&](PlayState& ps) { ps.board_clears = 1; });
  game.play.set_up([&](PlayState& ps) { ps.score = 12000; });
  game.見せる();
  const 結果& r = game.results;
  EXPECT_EQ(r.得点の表示.text, "12000");
  EXPECT_EQ(r.最高連鎖数表示.text, "6");
  EXPECT_EQ(r.発生物質数.text, "4");
  EXPECT_EQ(r.全消し回数.text, "1");
  EXPECT_EQ(r.危険.text, "240");
  EXPECT_EQ(r.マニア.text, "0");
  EXPECT_EQ(r.ゲーマー.text, "1");  // Int(0.432 + 0) + 1
  EXPECT_EQ(game.molecules_window.分子数[15].text, "3");
  EXPECT_EQ(game.molecules_window.分子数[0].text, "0");
  EXPECT_EQ(game.play.state().molecule_counts[15], 0);
  EXPECT_EQ(game.play.state().max_chain, 0);
  EXPECT_EQ(game.play.state().board_clears, 0);
  EXPECT_EQ(r.Label1.text, "");  // the comment waits for the window's activation
}

TEST_F(GameTest, RankingWindowMenuAndItsWayToTheResults) {
  game.menu_bar.at("ランキング表示").on_click();
  ランキング* r = game.ranking_window();
  ASSERT_TRUE(r);
  // No game yet: no results to show.
  EXPECT_FALSE(r->Command1.enabled);
  EXPECT_FALSE(r->menu_bar.at("結果表示").enabled);
  EXPECT_TRUE(r->menu_bar.at("ランキング", 0).checked);

  game.ranking_table.list(0, 2) = scores({7, 6, 5, 4, 3});
  r->menu_bar.click("ランキング", 2);
  EXPECT_EQ(r->消え方.text, "中学生用");
  EXPECT_EQ(r->点[4].text, "3");
  for (int k = 0; k < 5; ++k) EXPECT_EQ(r->menu_bar.at("ランキング", k).checked, k == 2);
  r->消え方.text = "other";
  r->activate();
  for (int k = 0; k < 5; ++k) EXPECT_FALSE(r->menu_bar.at("ランキング", k).checked);

  ws.answers = {Answer::yes};
  r->menu_bar.click("初期化");
  EXPECT_EQ(ws.boxes.back().default_answer, Answer::no);
  EXPECT_EQ(game.ranking_table, RankingTable{});
  EXPECT_EQ(r->名前[0].text, "----------");
  EXPECT_EQ(r->点[0].text, "0");

  // Closing destroys it; the next opening builds it with the results shut.
  game.enable_results();
  r->Command2.click();
  EXPECT_FALSE(game.ranking_window());
  EXPECT_TRUE(game.enabled);
  const unsigned builds = game.ranking_builds();
  game.menu_bar.at("ランキング表示").on_click();
  EXPECT_EQ(game.ranking_builds(), builds + 1);
  EXPECT_FALSE(game.ranking().Command1.enabled);

  // After a game has started, the menu opens the way to the results.
  r = game.ranking_window();
  r->close_request();
  game.play.set_up([&](PlayState& ps) { ps.board.set(second_next_atom, "H"); });
  game.menu_bar.at("ランキング表示").on_click();
  r = game.ranking_window();
  EXPECT_TRUE(r->Command1.enabled);
  EXPECT_TRUE(r->menu_bar.at("結果表示").enabled);
  EXPECT_EQ(game.play.state().score, 0);

  r->Command1.click();
  EXPECT_FALSE(r->enabled);
  EXPECT_TRUE(game.results.visible);
  EXPECT_EQ(game.results.Label1.text, "　あんたは、未熟者です。");
  r->close_request();  // disabled under the results: its close box is dead
  EXPECT_EQ(game.ranking_window(), r);
  game.results.Command1.click();
  EXPECT_FALSE(game.results.enabled);
  EXPECT_TRUE(game.molecules_window.visible);
  game.results.close_request();
  EXPECT_TRUE(game.results.visible);
  game.molecules_window.OKButton.click();
  EXPECT_TRUE(game.results.enabled);
  EXPECT_FALSE(game.molecules_window.visible);
  game.results.close_request();
  EXPECT_FALSE(game.results.visible);
  EXPECT_TRUE(r->enabled);
}

TEST_F(GameTest, MoleculeNamesFollowTheSettingsOnActivation) {
  EXPECT_EQ(game.molecules_window.名前[9].text, "弗化塩素：");
  EXPECT_EQ(game.molecules_window.分子数[9].text, "0");
  settings.Check1[9].caption = "フッ化塩素";
  EXPECT_EQ(game.molecules_window.名前[9].text, "弗化塩素：");
  game.molecules_window.activate();
  EXPECT_EQ(game.molecules_window.名前[9].text, "フッ化塩素：");
}

TEST_F(GameTest, QuotaGameOverRecordsNothingButOpensTheWayToResults) {
  game.play.set_up([&](PlayState& ps) { ps.quota_mode = true; });
  game.play.set_up([&](PlayState& ps) { ps.score = 999; });
  game.play.set_up([&](PlayState& ps) { ps.molecule_counts[3] = 2; });
  game.play.ゲームオーバー();
  EXPECT_TRUE(game.enabled);
  EXPECT_FALSE(game.name_entry.visible);
  ASSERT_TRUE(game.ranking_window());
  EXPECT_FALSE(game.ranking_window()->visible);
  EXPECT_TRUE(game.ranking_window()->Command1.enabled);
  EXPECT_EQ(game.results.得点の表示.text, "0");
  EXPECT_EQ(game.ranking_table, RankingTable{});
}

}  // namespace
}  // namespace pirukan::testing
