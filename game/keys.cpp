#include "game/main_window.h"

namespace pirukan {

void メイン::key_down(int key, int mask) {
  (void)mask;
  const bool falls = 落下タイマー.running();
  switch (key) {
    case vk::enter:
      if (falls) hard_drop();
      break;
    case vk::escape:
      終了();
      break;
    case vk::left:
      if (falls) 左();
      break;
    case vk::right:
      if (falls) 右();
      break;
    case vk::down:
      if (falls) {
        得点追加(1);
        下();
      }
      break;
    default:
      break;
  }
}

}  // namespace pirukan
