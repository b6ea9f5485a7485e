/*
 * Tests the keys twice over: the Keys fixture drives the play engine directly, and KeysWindow
 * drives the main window that draws it. The Conversion and DebugReset tables are walked case by
 * case under SCOPED_TRACE, so a failure names its row. Many cases first need the board to be
 * resolving rather than falling. resolve_a_landing gets there by dropping the atom with Enter. A
 * test that needs the fall again calls the fixture's settle.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "play_fixture.h"

namespace pirukan {
namespace {

class Keys : public testing::PlayTest {
 protected:
  void SetUp() override { play.start(); }
  // The ASSERT only leaves this helper, not the test. Callers go on even if the pass clock never
  // started.
  void resolve_a_landing() {
    play.key(vk::enter, 0);
    ASSERT_TRUE(play.clocks().pass);
  }
  // Joins the row's symbols with single spaces, in the same form as the tables' row_after strings.
  // Each column adds its separator first, then its symbol.
  std::string row1() {
    std::string s;
    for (int x = 1; x <= columns; ++x) (s += x > 1 ? " " : "") += play.state().board.記号取得(x, 1);
    return s;
  }
};

// Each conversion on the bottom row "C N S ◇ ◆" with falling, next and
// second-next pieces; the next piece is never converted except by F8's
// second sweep, and then only from N.
struct Conversion {
  const char* name;
  int key;
  int energy;
  const char* pieces[3];  // falling, next, second next
  int energy_after;
  const char* message;
  const char* row_after;
  const char* pieces_after[3];
};

// Each "short of energy" row has one unit less than its key needs (99, 299, 9) and changes
// nothing. Each row that converts leaves half its energy, e.g. F8 goes from 300 to 150. F5 turns
// the row's C, ◇ and ◆ into N, and the falling ◆ too, but not the next piece's C.
const Conversion conversions[] = {
    {"F5 short of energy", vk::f5, 99, {"◆", "C", "N"}, 99, "", "C N S ◇ ◆", {"◆", "C", "N"}},
    {"F5", vk::f5, 100, {"◆", "C", "N"}, 50, "炭素原子の崩壊！！", "N N S N N", {"N", "C", "N"}},
    {"F6", vk::f6, 100, {"N", "N", "N"}, 50, "窒素原子の崩壊！！", "C O S ◇ ◆", {"O", "N", "N"}},
    {"F7", vk::f7, 100, {"S", "S", "S"}, 50, "硫黄原子の崩壊！！", "C N Cl ◇ ◆", {"Cl", "S", "S"}},
    {"F8 short of energy", vk::f8, 299, {"C", "N", "C"}, 299, "", "C N S ◇ ◆", {"C", "N", "C"}},
    {"F8", vk::f8, 300, {"C", "N", "C"}, 150, "炭素、窒素原子の崩壊！！", "O O S O O", {"O", "O", "C"}},
    {"F12 short of energy", vk::f12, 9, {"◇", "◇", "◆"}, 9, "", "C N S ◇ ◆", {"◇", "◇", "◆"}},
    {"F12", vk::f12, 10, {"◇", "◇", "◆"}, 5, "ダイヤモンドが炭素に！！", "C N S C C", {"C", "◇", "◆"}},
    {"F9 without energy", vk::f9, 0, {"H", "H", "H"}, 0, "", "C N S ◇ ◆", {"H", "H", "H"}},
};

// Every case lays the board and the three pieces out again, so no case depends on the one before.
// The message display is cleared, so an expected "" means that nothing was said.
TEST_F(Keys, ConversionsNeedTheirEnergyAndChangeTheBoardAndTheFallingAtom) {
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.name);
    put_board({"", "", "", "", "", "", "", "C N S ◇ ◆"});
    play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, c.pieces[0]); });
    play.set_up([&](PlayState& ps) { ps.board.set(next_atom, c.pieces[1]); });
    play.set_up([&](PlayState& ps) { ps.board.set(second_next_atom, c.pieces[2]); });
    play.set_energy(c.energy);
    record.shown[Display::message].clear();
    play.key(c.key, 0);
    EXPECT_EQ(play.state().energy, c.energy_after);
    EXPECT_EQ(record.text(Display::energy), std::to_string(c.energy_after));
    EXPECT_EQ(record.text(Display::message), c.message);
    EXPECT_EQ(row1(), c.row_after);
    EXPECT_EQ(play.state().board.text(falling_atom), c.pieces_after[0]);
    EXPECT_EQ(play.state().board.text(next_atom), c.pieces_after[1]);
    EXPECT_EQ(play.state().board.text(second_next_atom), c.pieces_after[2]);
  }
  // The board is not resolved until the next landing.
  EXPECT_FALSE(play.clocks().pass);
  EXPECT_TRUE(play.clocks().fall);
}

// 2995 plus 10 is capped at 3000. The second press leaves 3000, yet the energy still goes from 2
// to 0 over the two presses.
TEST_F(Keys, F9SlowsTheFallByTenUpTo3000) {
  play.set_energy(2);
  play.set_up([&](PlayState& ps) { ps.fall_suppression = 2995; });
  const std::uint32_t interval_set = play.clocks().fall_interval_set;
  play.key(vk::f9, 0);
  EXPECT_EQ(play.state().fall_suppression, 3000);
  EXPECT_GT(play.clocks().fall_interval_set, interval_set);  // the fall at its new speed
  EXPECT_EQ(record.text(Display::suppression), "3000");
  EXPECT_EQ(record.text(Display::message), "落下抑制度回復！！");
  play.key(vk::f9, 0);
  EXPECT_EQ(play.state().fall_suppression, 3000);
  EXPECT_EQ(play.state().energy, 0);
}

// 300 squared gives the 90000 points.
TEST_F(Keys, F4TurnsEnergyIntoItsSquareInPoints) {
  play.set_energy(300);
  play.key(vk::f4, 0);
  EXPECT_EQ(play.state().score, 90000);
  EXPECT_EQ(record.text(Display::score), "90000");
  EXPECT_EQ(play.state().energy, 0);
  EXPECT_EQ(record.text(Display::message), "エネルギーが得点に！！");
}

// The energy of 1000 would let every conversion act, and the message is preset so any new one
// would show. An unchanged fall_x of 3 proves Left did nothing. An empty said() proves Q ended no
// game.
TEST_F(Keys, KeysThatNeedTheFallAreDeadWhileTheBoardResolves) {
  resolve_a_landing();
  const int score = play.state().score;
  play.set_energy(1000);
  record.shown[Display::message] = "水蒸気発生！！";
  for (int key : {vk::f4, vk::f5, vk::f8, vk::f9, vk::f12, vk::enter, vk::left, vk::down, vk::q})
    play.key(key, 0);
  EXPECT_EQ(play.state().energy, 1000);
  EXPECT_EQ(play.state().score, score);
  EXPECT_EQ(play.state().fall_x, 3);
  EXPECT_TRUE(record.said().empty());
  // Pausing is refused too, without a message.
  play.key(vk::p, 0);
  EXPECT_FALSE(play.state().paused);
  EXPECT_EQ(record.text(Display::message), "水蒸気発生！！");
  EXPECT_TRUE(play.clocks().pass);
}

// The loop pauses with each key and resumes with the other, so P and Pause work as one toggle.
TEST_F(Keys, PauseStopsTheFallAndTheClockAndTheSecondPressResumes) {
  for (int key : {vk::p, vk::pause}) {
    play.key(key, 0);
    EXPECT_TRUE(play.state().paused);
    EXPECT_FALSE(play.state().falling_active);
    EXPECT_FALSE(play.clocks().fall);
    EXPECT_FALSE(play.clocks().clock);
    EXPECT_EQ(record.text(Display::message), "Pause中！");
    // Steering is refused while paused.
    play.key(vk::left, 0);
    EXPECT_EQ(play.state().fall_x, 3);

    play.key(key == vk::p ? vk::pause : vk::p, 0);
    EXPECT_FALSE(play.state().paused);
    EXPECT_TRUE(play.state().falling_active);
    EXPECT_TRUE(play.clocks().fall);
    EXPECT_TRUE(play.clocks().clock);
    EXPECT_EQ(record.text(Display::message), "");
  }
}

// Once the game is over nothing falls, so the second Q says nothing more.
TEST_F(Keys, QGivesUpOnlyWhileTheAtomFalls) {
  play.key(vk::q, 0);
  EXPECT_EQ(record.said(), std::vector<std::string>{"game over"});
  EXPECT_FALSE(play.state().falling_active);
  play.key(vk::q, 0);
  EXPECT_EQ(record.said().size(), 1u);
}

// The chord works only with Ctrl and Shift exactly; adding Alt refuses it. Entering debug mode
// sets energy to 10000 and score to 500000. Leaving it keeps the energy and adds 500000 more to
// the score. The chord is refused while the board resolves.
TEST_F(Keys, DebugChordIsCtrlShiftF11WhileTheAtomFalls) {
  play.key(vk::f11, 0);
  play.key(vk::f11, vk::ctrl);
  play.key(vk::f11, vk::ctrl | vk::shift | vk::alt);
  EXPECT_FALSE(play.state().debug_mode);
  EXPECT_EQ(play.state().score, 0);

  play.key(vk::f11, vk::ctrl | vk::shift);
  EXPECT_TRUE(play.state().debug_mode);
  EXPECT_EQ(play.state().energy, 10000);
  EXPECT_EQ(play.state().score, 500000);

  play.key(vk::f11, vk::ctrl | vk::shift);
  EXPECT_FALSE(play.state().debug_mode);
  EXPECT_EQ(play.state().energy, 10000);
  EXPECT_EQ(play.state().score, 1000000);

  resolve_a_landing();
  play.key(vk::f11, vk::ctrl | vk::shift);
  EXPECT_FALSE(play.state().debug_mode);
}

// 'K' before the chord proves the letters are dead outside debug mode.
TEST_F(Keys, DebugLettersChangeTheFallingAtomOnlyInDebugMode) {
  play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "H"); });
  play.key('K', 0);
  EXPECT_EQ(play.state().board.text(falling_atom), "H");
  play.key(vk::f11, vk::ctrl | vk::shift);
  const std::pair<int, const char*> letters[] = {{'C', "C"}, {'D', "◇"}, {'F', "F"},
                                                 {'H', "H"}, {'K', "◆"}, {'L', "Cl"},
                                                 {'N', "N"}, {'O', "O"}, {'S', "S"}};
  for (auto [key, atom] : letters) {
    play.key(key, 0);
    EXPECT_EQ(play.state().board.text(falling_atom), atom);
  }
}

// In debug mode a key press resets the fall suppression to 1000 unless it is
// one of the conditional keys refused by its condition.
struct DebugReset {
  const char* name;
  bool resolving;  // the key comes while the board resolves
  int key, mask;
  bool resets;
};

// Each case starts from energy 0, which is why F5 counts as refused. Left, Down, Enter and the
// chord are refused while the board resolves. P, Q, letters, F10 and F11 alone still reset the
// suppression then.
const DebugReset debug_resets[] = {
    {"a key without action", false, 'A', 0, true},
    {"F11 alone", false, vk::f11, 0, true},
    {"Right while falling", false, vk::right, 0, true},
    {"F5 without energy", false, vk::f5, 0, false},
    {"keypad 1 outside quota mode", false, vk::keypad_0 + 1, 0, false},
    {"Left while resolving", true, vk::left, 0, false},
    {"Down while resolving", true, vk::down, 0, false},
    {"Enter while resolving", true, vk::enter, 0, false},
    {"debug chord while resolving", true, vk::f11, vk::ctrl | vk::shift, false},
    {"P while resolving", true, vk::p, 0, true},
    {"Q while resolving", true, vk::q, 0, true},
    {"a letter while resolving", true, 'C', 0, true},
    {"F10 while resolving", true, vk::f10, 0, true},
    {"F11 alone while resolving", true, vk::f11, 0, true},
    {"a key without a code of its own", true, 0, 0, true},
};

// Each case first brings about the state it needs: a resolving board, or a running fall restored
// by settle. The suppression is lowered to 500 and applied, so that a reset to 1000 shows both in
// the state and on the display.
TEST_F(Keys, DebugModeKeepsTheFallAtItsStartingSpeed) {
  play.key(vk::f11, vk::ctrl | vk::shift);
  for (const DebugReset& c : debug_resets) {
    SCOPED_TRACE(c.name);
    if (c.resolving && !play.clocks().pass) resolve_a_landing();
    if (!c.resolving && !play.clocks().fall) settle();
    play.set_energy(0);
    play.set_up([&](PlayState& ps) { ps.fall_suppression = 500; });
    play.apply_fall_suppression();
    play.key(c.key, c.mask);
    EXPECT_EQ(play.state().fall_suppression, c.resets ? 1000 : 500);
    EXPECT_EQ(record.text(Display::suppression), c.resets ? "1000" : "500");
  }
  EXPECT_TRUE(play.state().debug_mode);
}

// What the window makes of the keys: the colours it draws, the second-next
// piece it hides in debug mode, the timers it holds through a pause.
class KeysWindow : public testing::GameTest {
 protected:
  // Clicking start begins a normal game with an atom falling.
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
  }
};

// The cell at column 4, row 1 held ◇, which F5 turns into N; it must now take N's colour.
TEST_F(KeysWindow, AConvertedAtomTakesTheColourOfItsNewKind) {
  put_board({"", "", "", "", "", "", "", "C N S ◇ ◆"});
  game.play.set_energy(100);
  game.key_down(vk::f5, 0);
  EXPECT_EQ(game.Label1[cell_index(4, 1)].colour, game.atom_colours[原子数字変換("N")]);
}

// Hydrogen's colour is read before debug mode begins. Every letter changes the atom's kind but
// must leave that colour. The second-next piece is hidden only while debug mode lasts.
TEST_F(KeysWindow, DebugLettersKeepTheFallingAtomsColourAndDebugModeHidesTheSecondNext) {
  game.play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "H"); });
  game.render();
  const Rgb hydrogen = game.Label1[falling_atom].colour;
  game.key_down(vk::f11, vk::ctrl | vk::shift);
  EXPECT_FALSE(game.Label1[second_next_atom].visible);
  for (int key : {'C', 'D', 'F', 'H', 'K', 'L', 'N', 'O', 'S'}) {
    game.key_down(key, 0);
    EXPECT_EQ(game.Label1[falling_atom].colour, hydrogen);
  }
  game.key_down(vk::f11, vk::ctrl | vk::shift);
  EXPECT_TRUE(game.Label1[second_next_atom].visible);
}

// Activating the window while paused must not restart the fall timer. Only the Pause key brings
// back both the fall timer and the count timer.
TEST_F(KeysWindow, PauseHoldsTheTimersThroughAnActivation) {
  game.key_down(vk::p, 0);
  EXPECT_FALSE(game.落下タイマー.running());
  EXPECT_FALSE(game.カウントタイマー.running());
  game.activate();
  EXPECT_FALSE(game.落下タイマー.running());
  game.key_down(vk::pause, 0);
  EXPECT_TRUE(game.落下タイマー.running());
  EXPECT_TRUE(game.カウントタイマー.running());
}

}  // namespace
}  // namespace pirukan
