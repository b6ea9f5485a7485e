#include "game/main_window.h"

namespace pirukan {

void メイン::clock_tick() {
  // Outside a time match the clock only stops itself.
  if (!time_match) {
    カウントタイマー.stop();
    return;
  }
  --time_left;
  const std::string seconds = std::to_string(time_left) + "秒";
  caption = "タイムマッチ　残り時間" + seconds;
  残り時間表示.text = "残り" + seconds;
  // Only falling time counts: the second is given back while the board
  // resolves or the game is paused, and shown again once the fall runs.
  if (!落下タイマー.running()) {
    ++time_left;
    return;
  }
  if (time_left == 0) time_up();
}

void メイン::time_up() {
  falling_active = false;
  for (Timer* t : {&落下タイマー, &Timer2, &Timer3, &カウントタイマー}) t->stop();
  board.set(falling_atom, "");
  ws_.ask({"", "Time UP!!", Icon::information, Buttons::ok, Answer::ok});
  menus.start->enabled = true;
  menus.オプション->enabled = true;
  caption = "タイムマッチ";
  menus.二番目->enabled = true;
  enable_results();
  優秀();
  見せる();
}

}  // namespace pirukan
