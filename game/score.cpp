#include <algorithm>
#include <limits>

#include "game/main_window.h"

namespace pirukan {
namespace {
// The score file holds a signed 32-bit number: beyond it the score stays at
// the largest value instead of wrapping.
std::int32_t saturate(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void メイン::得点追加(std::int64_t n) {
  if (quota_mode) return;
  score = saturate(std::int64_t(score) + n);
  show_score();
}

void メイン::show_score() { 得点表示.text = std::to_string(score); }

void メイン::set_energy(std::int64_t e) {
  energy = saturate(e);
  エネルギー.text = std::to_string(energy);
}

void メイン::apply_fall_suppression() {
  落下タイマー.set_interval(fall_suppression);
  落下抑制度表示.text = std::to_string(fall_suppression);
}

}  // namespace pirukan
