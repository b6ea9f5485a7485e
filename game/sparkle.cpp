#include "game/main_window.h"

namespace pirukan {

void メイン::sparkle() {
  for (Label& l : board.Label1)
    if (l.text == diamond) l.colour = Rgb::from_24bit(colour_random_.colour());
}

void メイン::輝く_click() { set_sparkle(!sparkling()); }

void メイン::set_sparkle(bool on) {
  menus.輝く->checked = on;
  ダイヤの輝き.set_running(on);
  for (Label& l : board.Label1)
    if (l.text == diamond) l.colour = black;
}

bool メイン::sparkling() const { return menus.輝く->checked; }

}  // namespace pirukan
