#include "game/main_window.h"

namespace pirukan {

void メイン::優秀() {}

void メイン::見せる() {}

void メイン::enable_results() {}

}  // namespace pirukan
