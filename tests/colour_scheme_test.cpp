/*
 * Tests the window's atom colours and the falling atom's position. Play state is set through
 * set_up and the window is drawn with render. Menu clicks repaint the labels at once. Other
 * changes to play state only show after render.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace pirukan {
namespace {

using ColourScheme = testing::GameTest;

// Scheme 5 makes carbon green, hydrogen red and oxygen near-black, and scheme 0 draws carbon
// black. Only the clicked item stays checked.
TEST_F(ColourScheme, ChecksOneItemAndRecoloursEveryLabel) {
  game.play.set_up([&](PlayState& ps) { ps.board.set(cell_index(1, 1), "C"); });
  game.play.set_up([&](PlayState& ps) { ps.board.set(falling_atom, "C"); });
  game.play.set_up([&](PlayState& ps) { ps.board.set(next_atom, "H"); });
  game.play.set_up([&](PlayState& ps) { ps.board.set(second_next_atom, "O"); });
  game.menu_bar.click("原子の色", 5);
  EXPECT_EQ(game.Label1[cell_index(1, 1)].colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(game.Label1[falling_atom].colour, (Rgb{0, 255, 0}));
  EXPECT_EQ(game.Label1[next_atom].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(game.Label1[second_next_atom].colour, (Rgb{17, 17, 17}));
  game.menu_bar.click("原子の色", 0);
  EXPECT_EQ(game.Label1[cell_index(1, 1)].colour, black);
  for (int k = 0; k < colour_scheme_count; ++k)
    EXPECT_EQ(game.menu_bar.at("原子の色", k).checked, k == 0) << k;
}

// The hydrogen is placed after the invalid call and drawn by render. Its red colour shows that
// scheme 3 is still in force.
TEST_F(ColourScheme, SchemeOutOfRangeKeepsColoursAndChecksNothing) {
  game.menu_bar.click("原子の色", 3);
  game.色種変更(9);
  for (int k = 0; k < colour_scheme_count; ++k) EXPECT_FALSE(game.menu_bar.at("原子の色", k).checked);
  game.play.set_up([&](PlayState& ps) { ps.board.set(0, "H"); });
  game.render();
  EXPECT_EQ(game.Label1[0].colour, (Rgb{255, 0, 0}));  // still scheme 3
}

// Left is 720 per column, so column 3 gives 2160. Top is 960 at row 8, grows by 180 per fall step,
// and grows by 720 per row lower, so row 7 gives 1680.
TEST_F(ColourScheme, TheFallingAtomIsDrawnAtItsCellAndStep) {
  struct Case {
    int x, y, step, left, top;
  };
  for (const Case& c : {Case{3, 8, 0, 2160, 960}, Case{3, 8, 3, 2160, 1500}, Case{3, 7, 0, 2160, 1680}}) {
    game.play.set_up([&](PlayState& ps) { ps.fall_x = std::int16_t(c.x); });
    game.play.set_up([&](PlayState& ps) { ps.fall_y = std::int16_t(c.y); });
    game.play.set_up([&](PlayState& ps) { ps.fall_step = std::uint8_t(c.step); });
    game.play.set_up([&](PlayState& ps) { ps.falling_in_beaker = true; });
    game.render();
    EXPECT_EQ(game.Label1[falling_atom].place.left, c.left);
    EXPECT_EQ(game.Label1[falling_atom].place.top, c.top);
  }
  // While the board resolves it waits beside the beaker, where the next atom is.
  game.play.set_up([&](PlayState& ps) { ps.falling_in_beaker = false; });
  game.render();
  EXPECT_EQ(game.Label1[falling_atom].place, game.Label1[next_atom].place);
}

}  // namespace
}  // namespace pirukan
