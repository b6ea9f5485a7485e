// The time-match clock: only falling time counts.
#include "game/play/play.h"

namespace pirukan {

void Play::clock_tick() {
  // Outside a time match the clock only stops itself.
  if (!time_match) {
    clocks_.clock = false;
    return;
  }
  --time_left;
  const std::string seconds = std::to_string(time_left) + "秒";
  show(Display::caption, "タイムマッチ　残り時間" + seconds);
  show(Display::time, "残り" + seconds);
  // Only falling time counts: the second is given back while the board
  // resolves or the game is paused, and shown again once the fall runs.
  if (!clocks_.fall) {
    ++time_left;
    return;
  }
  if (time_left == 0) time_up();
}

}  // namespace pirukan
