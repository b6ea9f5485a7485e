#include "game/main_window.h"

namespace pirukan {

void メイン::sparkle() {
  for (Label& l : board.Label1)
    if (l.text == diamond) l.colour = Rgb::from_24bit(colour_random_.colour());
}

void メイン::輝く_click() {
  MenuItem& shine = menu("輝く");
  shine.checked = !shine.checked;
  ダイヤの輝き.set_running(shine.checked);
  for (Label& l : board.Label1)
    if (l.text == diamond) l.colour = black;
}

}  // namespace pirukan
