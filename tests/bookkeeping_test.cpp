/*
 * Tests what happens when a molecule is booked and its cells vanish: points per atom, fall
 * suppression, messages and warnings, energy turning into points, score saturation, quota mode,
 * and the vanish animation. The Bookkeeping fixture starts a game and lets a diamond land with
 * enter, so the board is resolving. It then resets score, chain and suppression to a known
 * baseline. カウント books a kind over a number of cells, and each 消滅 then removes one cell. The cell
 * that completes the molecule pays the pending bonus and restarts the fall timer.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

class Bookkeeping : public testing::PlayTest {
 protected:
  void SetUp() override {
    play.start();
    // The diamond is placed as the falling atom so that enter lands it and starts resolution. カウント
    // and 消滅 are only exercised in that phase.
    play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "◇"); });
    play.key(vk::enter, 0);  // the board now resolves
    play.set_up([&](PlayState& ps) { ps.score = 0; });
    play.set_up([&](PlayState& ps) { ps.chain_count = 1; });
    play.set_up([&](PlayState& ps) { ps.fall_suppression = 1000; });
  }
  // The kind's catalogue entry supplies the bonus and suppression drop, so each test only names a
  // kind and a cell count.
  void count(int kind, int cells) {
    const MoleculeKind& k = molecule_catalogue[kind];
    play.カウント(kind, k.molecule_bonus, k.suppression_drop, cells);
  }
};

// These points hold only at chain 1 and suppression 1000. A diamond earns nothing.
TEST_F(Bookkeeping, AtomPointsAtSuppressionThousand) {
  const std::pair<const char*, int> worked[] = {{"H", 43},  {"C", 107}, {"O", 21}, {"N", 64},
                                                {"S", 428}, {"Cl", 214}, {"F", 32}, {"◇", 0}};
  for (auto [symbol, points] : worked) {
    const char* atom = symbol;  // a lambda cannot take a structured binding
    play.set_up([&](PlayState& ps) { ps.board.set(cell_index(1, 5), atom); });
    play.set_up([&](PlayState& ps) { ps.score = 0; });
    play.set_up([&](PlayState& ps) { ps.fall_suppression = 1010; });  // the cell's own penalty of 10 leaves 1000
    // vanish_target is set far above one cell, and vanish_registered is cleared after each round.
    // This means no vanish completes a molecule, so only the atom's own points are added.
    play.set_up([&](PlayState& ps) { ps.vanish_target = 40; });
    play.消滅(1, 5);
    EXPECT_EQ(play.state().score, points) << symbol;
    EXPECT_EQ(play.state().fall_suppression, 1000);
    play.set_up([&](PlayState& ps) { ps.vanish_registered = 0; });
  }
}

// At chain 2, booking water raises suppression from 1000 to 1300. The three vanishes then cost 60
// in all, ending at 1240. The bonus of 1000 arrives only with the third cell, which also resets
// the pending bonus and registrations.
TEST_F(Bookkeeping, WaterOnTheSecondPassPaysItsBonusOnTheThirdCell) {
  // put_board lists rows from the top, so the last string is row 1. The first symbol in a string
  // is column 1.
  put_board({"", "", "", "", "", "", ". H", "H O"});
  play.set_up([&](PlayState& ps) { ps.chain_count = 2; });
  count(kind::水, 3);
  EXPECT_EQ(play.state().fall_suppression, 1300);
  EXPECT_EQ(record.text(Display::message), "水蒸気発生！！");
  EXPECT_EQ(play.state().molecule_counts[kind::水], 1);
  play.消滅(2, 1);
  play.消滅(2, 2);
  EXPECT_EQ(play.state().score, 42 + 84);
  EXPECT_FALSE(play.clocks().frame);
  // The interval is read before the last cell so the test can show that the completing vanish sets
  // a longer fall interval.
  const std::uint32_t interval_set = play.clocks().fall_interval_set;
  play.消滅(1, 1);
  EXPECT_EQ(play.state().score, 42 + 84 + 84 + 1000);
  EXPECT_EQ(play.state().fall_suppression, 1240);
  EXPECT_GT(play.clocks().fall_interval_set, interval_set);  // the fall at its new speed
  EXPECT_EQ(record.text(Display::suppression), "1240");
  EXPECT_TRUE(play.clocks().frame);
  EXPECT_TRUE(play.state().molecule_found);
  EXPECT_EQ(play.state().max_chain, 2);
  EXPECT_EQ(play.state().vanish_registered, 0);
  EXPECT_EQ(play.state().pending_bonus, 0);
  EXPECT_EQ(play.state().vanish_list[3], cell_index(1, 1));
}

// Vanishing (1,2) turns the graphite above it into carbon. Vanishing (2,2) then touches two
// diamonds and one graphite. Each diamond moves only one step per vanish.
TEST_F(Bookkeeping, GraphiteBecomesCarbonBeforeDiamondsBecomeGraphite) {
  // A diamond touching two cells ends as carbon; one touching a single cell as
  // graphite; graphite as carbon.
  put_board({"", "", "", "", "", "◆ ◇ .", "H H ◇", ". ◆ ."});
  play.set_up([&](PlayState& ps) { ps.vanish_target = 2; });
  play.消滅(1, 2);
  EXPECT_EQ(play.state().board.記号取得(1, 3), "C");
  EXPECT_EQ(play.state().board.記号取得(2, 2), "H");
  play.消滅(2, 2);
  EXPECT_EQ(play.state().board.記号取得(2, 3), "◆");  // touched once
  EXPECT_EQ(play.state().board.記号取得(3, 2), "◆");
  EXPECT_EQ(play.state().board.記号取得(2, 1), "C");
}

// Fusion lifts 2900 to 3900, but the next vanish brings it down to 3000, so suppression is capped
// at 3000 per cell. From 5 at chain 3 it drops only to 1, and a further vanish leaves it at 1.
TEST_F(Bookkeeping, SuppressionIsClampedPerCell) {
  put_board({"", "", "", "", "", "", "H H", "H H"});
  play.set_up([&](PlayState& ps) { ps.fall_suppression = 2900; });
  count(kind::水素核融合, 4);
  EXPECT_EQ(play.state().fall_suppression, 3900);
  play.消滅(1, 1);
  EXPECT_EQ(play.state().fall_suppression, 3000);

  play.set_up([&](PlayState& ps) { ps.fall_suppression = 5; });
  play.set_up([&](PlayState& ps) { ps.chain_count = 3; });
  play.消滅(2, 1);
  EXPECT_EQ(play.state().fall_suppression, 1);
  play.消滅(1, 2);
  EXPECT_EQ(play.state().fall_suppression, 1);
}

// A subname prefixes the kind's name, and フロンガス類 puts the number between spaces. Kind 42 and フラーレン
// show that the ending varies by kind.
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
    play.set_up([&](PlayState& ps) { ps.molecule_subname = c.subname; });
    count(c.kind, 2);
    EXPECT_EQ(record.text(Display::message), c.message);
  }
  // Changing a caption only shows up after play_options rebuilds the options from settings.
  settings.Check1[0].caption = "オキシジェン";  // names are the boxes' captions
  options = play_options(settings);
  count(0, 2);
  EXPECT_EQ(record.text(Display::message), "オキシジェン発生！！");
}

TEST_F(Bookkeeping, FluorocarbonWarningsByCountAndNumber) {
  struct Case {
    int count;
    const char* number;
    const char* text;
  };
  // The warning depends on the count after booking and on the number. From 10 on, the text is the
  // same for any number, as in the 57 case.
  const Case cases[] = {{1, "12", "そのフロンガスはオゾン層を破壊するよ。"},
                        {1, "22", "フロンガスは地球温暖化を起こし、地球環境を破壊するよ。"},
                        {3, "13", "南極にオゾンホールが開くよ。"},
                        {3, "14", "北極、南極の氷が温暖化で溶けていくよ。"},
                        {9, "12", "そのフロンガスの放出は犯罪だぞ！！"},
                        {9, "32", "規制がかからないフロンでも温暖化を起こすんだよ。"},
                        {10, "12", "もう知らない。"},
                        {57, "23", "もう知らない。"}};
  for (const Case& c : cases) {
    play.set_up([&](PlayState& ps) { ps.molecule_counts[kind::フロンガス類] = std::int16_t(c.count - 1); });
    play.set_up([&](PlayState& ps) { ps.molecule_subname = c.number; });
    record.reports.clear();
    count(kind::フロンガス類, 5);
    const std::vector<MessageBox> boxes = record.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text) << c.count << " " << c.number;
    EXPECT_EQ(boxes[0].buttons, Buttons::ok);
  }
}

// Energy above 10000 becomes its own square in points. Fusion adds 100 at chain 1, so 9950 becomes
// 10050, and 10050² = 101002500. At chain 10 it adds 1000, so 9000 becomes 19000, and 19000² =
// 361000000.
TEST_F(Bookkeeping, EnergyAboveTenThousandTurnsIntoPoints) {
  play.set_energy(9950);
  count(kind::水素核融合, 4);
  EXPECT_EQ(play.state().score, 101002500);
  EXPECT_EQ(play.state().energy, 0);
  EXPECT_EQ(record.text(Display::energy), "0");
  EXPECT_EQ(record.text(Display::message), "エネルギーが得点に！！");

  play.set_up([&](PlayState& ps) { ps.score = 0; });
  play.set_energy(9900);
  count(kind::水素核融合, 4);  // exactly 10000 stays
  EXPECT_EQ(play.state().energy, 10000);
  EXPECT_EQ(play.state().score, 0);

  play.set_energy(9000);
  play.set_up([&](PlayState& ps) { ps.chain_count = 10; });
  count(kind::水素核融合, 4);
  EXPECT_EQ(play.state().score, 361000000);
}

// Forty cells of fullerene add 100 energy and raise suppression from 1000 to 1300, and the notice
// is the only line said.
TEST_F(Bookkeeping, FullereneShowsItsNoticeAndGivesEnergy) {
  count(kind::フラーレン, 40);
  EXPECT_EQ(record.said(), std::vector<std::string>{"ホントは60個だけど、おまけします。"});
  EXPECT_EQ(play.state().energy, 100);
  EXPECT_EQ(play.state().fall_suppression, 1300);
}

// With energy at 46341 or more, the square alone exceeds 2147483647. Any further addition, such as
// 得点追加(5), leaves the score at that maximum.
TEST_F(Bookkeeping, ScoreSaturatesInsteadOfWrapping) {
  play.set_up([&](PlayState& ps) { ps.score = std::numeric_limits<std::int32_t>::max() - 10; });
  play.set_energy(46341);  // 46341² no longer fits in 32 bits
  count(kind::フラーレン, 40);
  EXPECT_EQ(play.state().score, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(record.text(Display::score), "2147483647");
  play.得点追加(5);
  EXPECT_EQ(play.state().score, std::numeric_limits<std::int32_t>::max());
}

// In quota mode both cells vanish and the molecule is counted and animated, yet the score stays 0.
TEST_F(Bookkeeping, QuotaModeBooksEverythingButPoints) {
  play.set_up([&](PlayState& ps) { ps.quota_mode = true; });
  put_board({"", "", "", "", "", "", "", "O O"});
  count(0, 2);
  play.消滅(1, 1);
  play.消滅(2, 1);
  EXPECT_EQ(play.state().score, 0);
  EXPECT_EQ(play.state().molecule_counts[0], 1);
  EXPECT_TRUE(play.clocks().frame);
}

// make_oxygen books oxygen at the given chain and vanishes the two row-1 cells. The row-2 pair
// then falls into place for the next pass.
class VanishAnimation : public Bookkeeping {
 protected:
  // Two rows of O O; the lower pair vanishes, so the next pass finds another.
  void make_oxygen(int chain) {
    put_board({"", "", "", "", "", "", "O O", "O O"});
    play.set_up([&](PlayState& ps) { ps.chain_count = std::int16_t(chain); });
    count(0, 2);
    play.消滅(1, 1);
    play.消滅(2, 1);
  }
};

// The first frame plays one sound and shows the chain, but the cells keep their atoms until the
// animation ends after 24 frames. After that, the cells are emptied, the target and tick are
// reset, and the pass clock runs again.
TEST_F(VanishAnimation, FlashesThenEmptiesTheCellsAndRestartsThePasses) {
  make_oxygen(1);
  play.vanish_frame();
  EXPECT_EQ(record.sounds(), std::vector<std::string>{"効果音\\作成.wav"});
  EXPECT_EQ(record.text(Display::chain), "1");
  EXPECT_EQ(play.state().board.記号取得(1, 1), "O");
  EXPECT_EQ(frames_until_done(), 24);
  EXPECT_EQ(play.state().board.記号取得(1, 1), "");
  EXPECT_EQ(play.state().board.記号取得(2, 1), "");
  EXPECT_EQ(play.state().vanish_target, 0);
  EXPECT_EQ(play.state().animation_tick, 0);
  EXPECT_TRUE(play.clocks().pass);
  EXPECT_EQ(record.sounds().size(), 1u);
}

// Energy gained by chain: 0 below 5, 5 from 5 to 9, 10 from 10 to 14, and 20 from 15. The louder
// sound starts at chain 5.
TEST_F(VanishAnimation, LongChainsGiveEnergyAndTheOtherSound) {
  const std::pair<int, int> cases[] = {{4, 0}, {5, 5}, {9, 5}, {10, 10}, {14, 10}, {15, 20}, {40, 20}};
  for (auto [chain, gain] : cases) {
    play.set_energy(0);
    record.reports.clear();
    make_oxygen(chain);
    frames_until_done();
    EXPECT_EQ(play.state().energy, gain) << chain;
    EXPECT_EQ(record.sounds().at(0), chain < 5 ? "効果音\\作成.wav" : "効果音\\たくさん作成.wav");
  }
}

// debug_mode is left on when study mode is added. Study mode's 200 frames and 3000 pause therefore
// take precedence over debug mode's 100 and 1500.
TEST_F(VanishAnimation, StudyAndDebugModesStretchTheFlashAndThePause) {
  play.set_up([&](PlayState& ps) { ps.debug_mode = true; });
  make_oxygen(1);
  EXPECT_EQ(frames_until_done(), 100);
  play.resolution_pass();
  EXPECT_EQ(play.clocks().pass_interval, 1500);

  settings.勉強モード.value = 1;
  options = play_options(settings);
  make_oxygen(1);
  EXPECT_EQ(frames_until_done(), 200);
  play.resolution_pass();
  EXPECT_EQ(play.clocks().pass_interval, 3000);
}

// The window draws a piece the rules changed in its new atom's colour.
using BookkeepingWindow = testing::GameTest;

// Carbon's atom number is 2, so the window must redraw the changed cell with atom_colours[2]. step
// lets the window react to the call.
TEST_F(BookkeepingWindow, GraphiteTurnedIntoCarbonIsDrawnAsCarbon) {
  game.menu_bar.click("start");
  put_board({"", "", "", "", "", "", "H .", "◆ ."});
  game.step([&] {
    game.play.set_up([&](PlayState& ps) { ps.vanish_target = 2; });
    game.play.消滅(1, 2);
  });
  ASSERT_EQ(game.play.state().board.記号取得(1, 1), "C");
  EXPECT_EQ(game.Label1[cell_index(1, 1)].colour, game.atom_colours[2]);
}

}  // namespace
}  // namespace pirukan
