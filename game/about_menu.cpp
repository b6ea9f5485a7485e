#include "game/main_window.h"

namespace pirukan {

void メイン::about_click() {
  // The about box pauses a running game: activation restarts the fall
  // once the box has closed.
  落下タイマー.stop();
  カウントタイマー.stop();
  enabled = false;
  if (!about_box) about_box.emplace(*this, ws_);
  about_box->visible = true;
}

void メイン::close_about_box() {
  if (!about_box) return;
  about_box->cmdOK_click();
  about_box.reset();
}

}  // namespace pirukan
