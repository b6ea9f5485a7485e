// The stage's announcement shown again during the stage, for the hint that
// its first showing took away: the fall waits while it is open.
#include "game/main_window.h"

namespace pirukan {

void メイン::ステージ説明_click() {
  // Only between resolutions, as a stage jump: a resolution in progress goes
  // on with its own timers.
  const bool falls = 落下タイマー.running();
  if (!play.state().quota_mode || (!falls && !play.state().paused)) return;
  落下タイマー.stop();
  ws_.ask({"", play.stage_announcement(), Icon::none, Buttons::ok, Answer::ok});
  if (falls && enabled && window_active) 落下タイマー.start();
}

}  // namespace pirukan
