#include <algorithm>
#include <limits>

#include "game/play/play.h"

namespace pirukan {
namespace {
// The score file holds a signed 32-bit number: beyond it the score stays at
// the largest value instead of wrapping.
std::int32_t saturate(std::int64_t v) {
  return std::int32_t(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void Play::得点追加(std::int64_t n) {
  if (quota_mode) return;
  score = saturate(std::int64_t(score) + n);
  if (shows()) show_score();
}

void Play::show_score() const { show(Display::score, std::to_string(score)); }

void Play::set_energy(std::int64_t e) {
  energy = saturate(e);
  if (shows()) show(Display::energy, std::to_string(energy));
}

void Play::apply_fall_suppression() {
  ++clocks_.fall_interval_set;
  if (shows()) show(Display::suppression, std::to_string(fall_suppression));
}

// Nothing is built when nobody listens: the tools play millions of moves.
void Play::show(Display d, std::string_view text) const {
  if (shows()) report(Report::of_display(d, std::string(text)));
}

void Play::ask(std::string_view text, Icon icon) const {
  if (shows()) report(Report::of_box({"", std::string(text), icon, Buttons::ok, Answer::ok}));
}

}  // namespace pirukan
