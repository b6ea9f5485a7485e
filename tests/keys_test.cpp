#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

class Keys : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game.menu_bar.click("start");
  }
  void resolve_a_landing() {
    game.key_down(vk::enter, 0);
    ASSERT_TRUE(game.Timer2.running());
  }
  std::string row1() {
    std::string s;
    for (int x = 1; x <= columns; ++x) (s += x > 1 ? " " : "") += game.play.board.記号取得(x, 1);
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

TEST_F(Keys, ConversionsNeedTheirEnergyAndChangeTheBoardAndTheFallingAtom) {
  for (const Conversion& c : conversions) {
    SCOPED_TRACE(c.name);
    put_board({"", "", "", "", "", "", "", "C N S ◇ ◆"});
    game.play.board.set(falling_atom, c.pieces[0]);
    game.play.board.set(next_atom, c.pieces[1]);
    game.play.board.set(second_next_atom, c.pieces[2]);
    game.play.set_energy(c.energy);
    game.発生物質表示.text.clear();
    game.key_down(c.key, 0);
    EXPECT_EQ(game.play.energy, c.energy_after);
    EXPECT_EQ(game.エネルギー.text, std::to_string(c.energy_after));
    EXPECT_EQ(game.発生物質表示.text, c.message);
    EXPECT_EQ(row1(), c.row_after);
    EXPECT_EQ(game.play.board.text(falling_atom), c.pieces_after[0]);
    EXPECT_EQ(game.play.board.text(next_atom), c.pieces_after[1]);
    EXPECT_EQ(game.play.board.text(second_next_atom), c.pieces_after[2]);
  }
  // A converted atom takes the colour of its new kind; the board is not
  // resolved until the next landing.
  game.play.set_energy(100);
  game.key_down(vk::f5, 0);
  EXPECT_EQ(game.Label1[cell_index(4, 1)].colour, game.atom_colours[原子数字変換("N")]);
  EXPECT_FALSE(game.Timer2.running());
  EXPECT_TRUE(game.落下タイマー.running());
}

TEST_F(Keys, F9SlowsTheFallByTenUpTo3000) {
  game.play.set_energy(2);
  game.play.fall_suppression = 2995;
  game.key_down(vk::f9, 0);
  EXPECT_EQ(game.play.fall_suppression, 3000);
  EXPECT_EQ(game.落下タイマー.interval(), 3000);
  EXPECT_EQ(game.落下抑制度表示.text, "3000");
  EXPECT_EQ(game.発生物質表示.text, "落下抑制度回復！！");
  game.key_down(vk::f9, 0);
  EXPECT_EQ(game.play.fall_suppression, 3000);
  EXPECT_EQ(game.play.energy, 0);
}

TEST_F(Keys, F4TurnsEnergyIntoItsSquareInPoints) {
  game.play.set_energy(300);
  game.key_down(vk::f4, 0);
  EXPECT_EQ(game.play.score, 90000);
  EXPECT_EQ(game.得点表示.text, "90000");
  EXPECT_EQ(game.play.energy, 0);
  EXPECT_EQ(game.発生物質表示.text, "エネルギーが得点に！！");
}

TEST_F(Keys, KeysThatNeedTheFallAreDeadWhileTheBoardResolves) {
  resolve_a_landing();
  const int score = game.play.score;
  game.play.set_energy(1000);
  game.発生物質表示.text = "水蒸気発生！！";
  for (int key : {vk::f4, vk::f5, vk::f8, vk::f9, vk::f12, vk::enter, vk::left, vk::down, vk::q})
    game.key_down(key, 0);
  EXPECT_EQ(game.play.energy, 1000);
  EXPECT_EQ(game.play.score, score);
  EXPECT_EQ(game.play.fall_x, 3);
  EXPECT_TRUE(ws.boxes.empty());
  // Pausing is refused too, without a message.
  game.key_down(vk::p, 0);
  EXPECT_FALSE(game.play.paused);
  EXPECT_EQ(game.発生物質表示.text, "水蒸気発生！！");
  EXPECT_TRUE(game.Timer2.running());
}

TEST_F(Keys, PauseStopsTheFallAndTheClockAndTheSecondPressResumes) {
  for (int key : {vk::p, vk::pause}) {
    game.key_down(key, 0);
    EXPECT_TRUE(game.play.paused);
    EXPECT_FALSE(game.play.falling_active);
    EXPECT_FALSE(game.落下タイマー.running());
    EXPECT_FALSE(game.カウントタイマー.running());
    EXPECT_EQ(game.発生物質表示.text, "Pause中！");
    // Steering is refused while paused; activation does not resume.
    game.key_down(vk::left, 0);
    EXPECT_EQ(game.play.fall_x, 3);
    game.activate();
    EXPECT_FALSE(game.落下タイマー.running());

    game.key_down(key == vk::p ? vk::pause : vk::p, 0);
    EXPECT_FALSE(game.play.paused);
    EXPECT_TRUE(game.play.falling_active);
    EXPECT_TRUE(game.落下タイマー.running());
    EXPECT_TRUE(game.カウントタイマー.running());
    EXPECT_EQ(game.発生物質表示.text, "");
  }
}

TEST_F(Keys, QGivesUpOnlyWhileTheAtomFalls) {
  game.key_down(vk::q, 0);
  ASSERT_EQ(ws.boxes.size(), 1u);
  EXPECT_EQ(ws.boxes[0].text, "ゲームオーバー");
  EXPECT_FALSE(game.play.falling_active);
  EXPECT_TRUE(game.menu_bar.at("start").enabled);
  game.key_down(vk::q, 0);
  EXPECT_EQ(ws.boxes.size(), 1u);
}

TEST_F(Keys, DebugChordIsCtrlShiftF11WhileTheAtomFalls) {
  game.key_down(vk::f11, 0);
  game.key_down(vk::f11, vk::ctrl);
  game.key_down(vk::f11, vk::ctrl | vk::shift | vk::alt);
  EXPECT_FALSE(game.play.debug_mode);
  EXPECT_EQ(game.play.score, 0);

  game.key_down(vk::f11, vk::ctrl | vk::shift);
  EXPECT_TRUE(game.play.debug_mode);
  EXPECT_EQ(game.play.energy, 10000);
  EXPECT_EQ(game.play.score, 500000);
  EXPECT_FALSE(game.Label1[second_next_atom].visible);

  game.key_down(vk::f11, vk::ctrl | vk::shift);
  EXPECT_FALSE(game.play.debug_mode);
  EXPECT_TRUE(game.Label1[second_next_atom].visible);
  EXPECT_EQ(game.play.energy, 10000);
  EXPECT_EQ(game.play.score, 1000000);

  resolve_a_landing();
  game.key_down(vk::f11, vk::ctrl | vk::shift);
  EXPECT_FALSE(game.play.debug_mode);
}

TEST_F(Keys, DebugLettersChangeTheFallingAtomButNotItsColour) {
  game.play.board.set(falling_atom, "H");
  game.render();
  const Rgb hydrogen = game.Label1[falling_atom].colour;
  game.key_down('K', 0);
  EXPECT_EQ(game.play.board.text(falling_atom), "H");  // not in debug mode
  game.key_down(vk::f11, vk::ctrl | vk::shift);
  const std::pair<int, const char*> letters[] = {{'C', "C"}, {'D', "◇"}, {'F', "F"},
                                                 {'H', "H"}, {'K', "◆"}, {'L', "Cl"},
                                                 {'N', "N"}, {'O', "O"}, {'S', "S"}};
  for (auto [key, atom] : letters) {
    game.key_down(key, 0);
    EXPECT_EQ(game.play.board.text(falling_atom), atom);
    EXPECT_EQ(game.Label1[falling_atom].colour, hydrogen);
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

TEST_F(Keys, DebugModeKeepsTheFallAtItsStartingSpeed) {
  game.key_down(vk::f11, vk::ctrl | vk::shift);
  for (const DebugReset& c : debug_resets) {
    SCOPED_TRACE(c.name);
    if (c.resolving && !game.Timer2.running()) resolve_a_landing();
    if (!c.resolving && !game.落下タイマー.running()) settle();
    game.play.set_energy(0);
    game.play.fall_suppression = 500;
    game.play.apply_fall_suppression();
    game.key_down(c.key, c.mask);
    EXPECT_EQ(game.play.fall_suppression, c.resets ? 1000 : 500);
    EXPECT_EQ(game.落下抑制度表示.text, c.resets ? "1000" : "500");
  }
  EXPECT_TRUE(game.play.debug_mode);
}

}  // namespace
}  // namespace pirukan
