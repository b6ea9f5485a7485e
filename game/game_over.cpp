#include "game/end_messages.h"
#include "game/main_window.h"

namespace pirukan {

void メイン::ゲームオーバー() {
  falling_active = false;
  落下タイマー.stop();
  カウントタイマー.stop();
  board.set(next_atom, "");
  board.set(falling_atom, "");
  ws_.ask({"", game_over_message, Icon::information, Buttons::ok, Answer::ok});
  menus.start->enabled = true;
  menus.ノルマ->enabled = settings_.quota_menu_rule();
  menus.オプション->enabled = true;
  menus.二番目->enabled = true;
  enable_results();
  if (quota_mode) {
    molecule_found = true;  // a pass that led here ends without releasing an atom
    abandon_resolution();   // nor does one that the course completion ended
    menus.ステージ変更->visible = false;
    molecule_counts.fill(0);
    max_chain = 0;
    board_clears = 0;
    return;
  }
  優秀();
  見せる();
}

}  // namespace pirukan
