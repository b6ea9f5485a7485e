#include "game/main_window.h"

namespace pirukan {

void メイン::clock_tick() {
  // Outside a time match the clock only stops itself.
  if (!time_match) カウントタイマー.stop();
}

}  // namespace pirukan
