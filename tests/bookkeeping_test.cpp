#include <gtest/gtest.h>

#include <limits>

#include "game_fixture.h"

namespace pirukan {
namespace {

class Bookkeeping : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
    game.play.board.set(falling_atom, "◇");
    game.key_down(vk::enter, 0);  // the board now resolves
    game.play.score = 0;
    game.play.chain_count = 1;
    game.play.fall_suppression = 1000;
  }
  void count(int kind, int cells) {
    const MoleculeKind& k = molecule_catalogue[kind];
    game.step([&] { game.play.カウント(kind, k.molecule_bonus, k.suppression_drop, cells); });
  }
  // One cell of the molecule booked, as a step the window follows.
  void vanish(int x, int y) {
    game.step([&] { game.play.消滅(x, y); });
  }
};

TEST_F(Bookkeeping, AtomPointsAtSuppressionThousand) {
  const std::pair<const char*, int> worked[] = {{"H", 43},  {"C", 107}, {"O", 21}, {"N", 64},
                                                {"S", 428}, {"Cl", 214}, {"F", 32}, {"◇", 0}};
  for (auto [symbol, points] : worked) {
    game.play.board.set(cell_index(1, 5), symbol);
    game.play.score = 0;
    game.play.fall_suppression = 1010;  // the cell's own penalty of 10 leaves 1000
    game.play.vanish_target = 40;
    vanish(1, 5);
    EXPECT_EQ(game.play.score, points) << symbol;
    EXPECT_EQ(game.play.fall_suppression, 1000);
    game.play.vanish_registered = 0;
  }
}

TEST_F(Bookkeeping, WaterOnTheSecondPassPaysItsBonusOnTheThirdCell) {
  put_board({"", "", "", "", "", "", ". H", "H O"});
  game.play.chain_count = 2;
  count(kind::水, 3);
  EXPECT_EQ(game.play.fall_suppression, 1300);
  EXPECT_EQ(game.発生物質表示.text, "水蒸気発生！！");
  EXPECT_EQ(game.play.molecule_counts[kind::水], 1);
  vanish(2, 1);
  vanish(2, 2);
  EXPECT_EQ(game.play.score, 42 + 84);
  EXPECT_FALSE(game.Timer3.running());
  vanish(1, 1);
  EXPECT_EQ(game.play.score, 42 + 84 + 84 + 1000);
  EXPECT_EQ(game.play.fall_suppression, 1240);
  EXPECT_EQ(game.落下タイマー.interval(), 1240);
  EXPECT_EQ(game.落下抑制度表示.text, "1240");
  EXPECT_TRUE(game.Timer3.running());
  EXPECT_TRUE(game.play.molecule_found);
  EXPECT_EQ(game.play.max_chain, 2);
  EXPECT_EQ(game.play.vanish_registered, 0);
  EXPECT_EQ(game.play.pending_bonus, 0);
  EXPECT_EQ(game.play.vanish_list[3], cell_index(1, 1));
}

TEST_F(Bookkeeping, GraphiteBecomesCarbonBeforeDiamondsBecomeGraphite) {
  // A diamond touching two cells ends as carbon; one touching a single cell as
  // graphite; graphite as carbon.
  put_board({"", "", "", "", "", "◆ ◇ .", "H H ◇", ". ◆ ."});
  game.play.vanish_target = 2;
  vanish(1, 2);
  EXPECT_EQ(game.play.board.記号取得(1, 3), "C");
  EXPECT_EQ(game.play.board.記号取得(2, 2), "H");
  vanish(2, 2);
  EXPECT_EQ(game.play.board.記号取得(2, 3), "◆");  // touched once
  EXPECT_EQ(game.play.board.記号取得(3, 2), "◆");
  EXPECT_EQ(game.play.board.記号取得(2, 1), "C");
  game.render();
  EXPECT_EQ(game.Label1[cell_index(2, 1)].colour, game.atom_colours[2]);
}

TEST_F(Bookkeeping, SuppressionIsClampedPerCell) {
  put_board({"", "", "", "", "", "", "H H", "H H"});
  game.play.fall_suppression = 2900;
  count(kind::水素核融合, 4);
  EXPECT_EQ(game.play.fall_suppression, 3900);
  vanish(1, 1);
  EXPECT_EQ(game.play.fall_suppression, 3000);

  game.play.fall_suppression = 5;
  game.play.chain_count = 3;
  vanish(2, 1);
  EXPECT_EQ(game.play.fall_suppression, 1);
  vanish(1, 2);
  EXPECT_EQ(game.play.fall_suppression, 1);
}

TEST_F(Bookkeeping, MessagesByKind) {
  struct Case {
    int kind;
    const char* subname;
    const char* message;
  };
  const Case cases[] = {{0, "", "酸素発生！！"},
                        {42, "", "ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ発生！！"},
                        {kind::クロラミン類, "ジクロラミン", "ジクロラミン発生！！"},
                        {kind::クロロメタン類, "", "クロロメタン発生！！"},
                        {kind::クロロメタン類, "トリ", "トリクロロメタン発生！！"},
                        {kind::フロンガス類, "12", "フロン 12 発生！！"},
                        {kind::フラーレン, "", "フラーレン発生？！"}};
  for (const Case& c : cases) {
    game.play.molecule_subname = c.subname;
    count(c.kind, 2);
    EXPECT_EQ(game.発生物質表示.text, c.message);
  }
  settings.Check1[0].caption = "オキシジェン";  // names are the boxes' captions
  count(0, 2);
  EXPECT_EQ(game.発生物質表示.text, "オキシジェン発生！！");
}

TEST_F(Bookkeeping, FluorocarbonWarningsByCountAndNumber) {
  struct Case {
    int count;
    const char* number;
    const char* text;
  };
  const Case cases[] = {{1, "12", "そのフロンガスはオゾン層を破壊するよ。"},
                        {1, "22", "フロンガスは地球温暖化を起こし、地球環境を破壊するよ。"},
                        {3, "13", "南極にオゾンホールが開くよ。"},
                        {3, "14", "北極、南極の氷が温暖化で溶けていくよ。"},
                        {9, "12", "そのフロンガスの放出は犯罪だぞ！！"},
                        {9, "32", "規制がかからないフロンでも温暖化を起こすんだよ。"},
                        {10, "12", "もう知らない。"},
                        {57, "23", "もう知らない。"}};
  for (const Case& c : cases) {
    game.play.molecule_counts[kind::フロンガス類] = std::int16_t(c.count - 1);
    game.play.molecule_subname = c.number;
    ws.boxes.clear();
    count(kind::フロンガス類, 5);
    ASSERT_EQ(ws.boxes.size(), 1u);
    EXPECT_EQ(ws.boxes[0].text, c.text) << c.count << " " << c.number;
    EXPECT_EQ(ws.boxes[0].buttons, Buttons::ok);
  }
}

TEST_F(Bookkeeping, EnergyAboveTenThousandTurnsIntoPoints) {
  game.play.set_energy(9950);
  count(kind::水素核融合, 4);
  EXPECT_EQ(game.play.score, 101002500);
  EXPECT_EQ(game.play.energy, 0);
  EXPECT_EQ(game.エネルギー.text, "0");
  EXPECT_EQ(game.発生物質表示.text, "エネルギーが得点に！！");

  game.play.score = 0;
  game.play.set_energy(9900);
  count(kind::水素核融合, 4);  // exactly 10000 stays
  EXPECT_EQ(game.play.energy, 10000);
  EXPECT_EQ(game.play.score, 0);

  game.play.set_energy(9000);
  game.play.chain_count = 10;
  count(kind::水素核融合, 4);
  EXPECT_EQ(game.play.score, 361000000);
}

TEST_F(Bookkeeping, FullereneShowsItsNoticeAndGivesEnergy) {
  count(kind::フラーレン, 40);
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "ホントは60個だけど、おまけします。");
  EXPECT_EQ(game.play.energy, 100);
  EXPECT_EQ(game.play.fall_suppression, 1300);
}

TEST_F(Bookkeeping, ScoreSaturatesInsteadOfWrapping) {
  game.play.score = std::numeric_limits<std::int32_t>::max() - 10;
  game.play.set_energy(46341);  // 46341² no longer fits in 32 bits
  count(kind::フラーレン, 40);
  EXPECT_EQ(game.play.score, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(game.得点表示.text, "2147483647");
  game.play.得点追加(5);
  EXPECT_EQ(game.play.score, std::numeric_limits<std::int32_t>::max());
}

TEST_F(Bookkeeping, QuotaModeBooksEverythingButPoints) {
  game.play.quota_mode = true;
  put_board({"", "", "", "", "", "", "", "O O"});
  count(0, 2);
  vanish(1, 1);
  vanish(2, 1);
  EXPECT_EQ(game.play.score, 0);
  EXPECT_EQ(game.play.molecule_counts[0], 1);
  EXPECT_TRUE(game.Timer3.running());
}

class VanishAnimation : public Bookkeeping {
 protected:
  // Two rows of O O; the lower pair vanishes, so the next pass finds another.
  void make_oxygen(int chain) {
    put_board({"", "", "", "", "", "", "O O", "O O"});
    game.play.chain_count = std::int16_t(chain);
    count(0, 2);
    vanish(1, 1);
    vanish(2, 1);
  }
  int frames_until_done() {
    int n = 0;
    while (game.Timer3.running()) {
      game.Timer3.tick();
      ++n;
    }
    return n;
  }
};

TEST_F(VanishAnimation, FlashesThenEmptiesTheCellsAndRestartsThePasses) {
  make_oxygen(1);
  game.Timer3.tick();
  EXPECT_EQ(ws.sounds, std::vector<std::string>{"効果音\\作成.wav"});
  EXPECT_EQ(game.連鎖数表示.text, "1");
  EXPECT_EQ(game.play.board.記号取得(1, 1), "O");
  EXPECT_EQ(frames_until_done(), 24);
  EXPECT_EQ(game.play.board.記号取得(1, 1), "");
  EXPECT_EQ(game.play.board.記号取得(2, 1), "");
  EXPECT_EQ(game.play.vanish_target, 0);
  EXPECT_EQ(game.play.animation_tick, 0);
  EXPECT_TRUE(game.Timer2.running());
  EXPECT_EQ(ws.sounds.size(), 1u);
}

TEST_F(VanishAnimation, LongChainsGiveEnergyAndTheOtherSound) {
  const std::pair<int, int> cases[] = {{4, 0}, {5, 5}, {9, 5}, {10, 10}, {14, 10}, {15, 20}, {40, 20}};
  for (auto [chain, gain] : cases) {
    game.play.set_energy(0);
    ws.sounds.clear();
    make_oxygen(chain);
    frames_until_done();
    EXPECT_EQ(game.play.energy, gain) << chain;
    EXPECT_EQ(ws.sounds[0], chain < 5 ? "効果音\\作成.wav" : "効果音\\たくさん作成.wav");
  }
}

TEST_F(VanishAnimation, StudyAndDebugModesStretchTheFlashAndThePause) {
  game.play.debug_mode = true;
  make_oxygen(1);
  EXPECT_EQ(frames_until_done(), 100);
  game.Timer2.tick();
  EXPECT_EQ(game.Timer2.interval(), 1500);

  settings.勉強モード.value = 1;
  make_oxygen(1);
  EXPECT_EQ(frames_until_done(), 200);
  game.Timer2.tick();
  EXPECT_EQ(game.Timer2.interval(), 3000);
}

}  // namespace
}  // namespace pirukan
