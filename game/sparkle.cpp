/*
 * Colours each diamond cell at random on every sparkle; the menu check holds the on/off state.
 */
#include "game/main_window.h"

namespace pirukan {

void メイン::sparkle() {
  // Renders first, then overwrites the diamond colours.
  render();
  for (int i = 0; i < label_count; ++i)
    if (play.state().board.code(i) == diamond_code) Label1[i].colour = Rgb::from_24bit(colour_random_.colour());
}

void メイン::輝く_click() { set_sparkle(!sparkling()); }

void メイン::set_sparkle(bool on) {
  menus.輝く->checked = on;
  ダイヤの輝き.set_running(on);
  render();
  // Diamonds go back to black.
  for (int i = 0; i < label_count; ++i)
    if (play.state().board.code(i) == diamond_code) Label1[i].colour = black;
}

bool メイン::sparkling() const { return menus.輝く->checked; }

}  // namespace pirukan
