/*
 * Copies the play state, four timers, five display labels and the game's random generator into a
 * GameSnapshot, and puts them back. Both functions use play_timers and displays, so index i always
 * names the same control.
 */
#include "game/snapshot.h"

#include "game/main_window.h"

namespace pirukan {
namespace {
std::array<Timer*, 4> play_timers(メイン& m) {
  return {&m.落下タイマー, &m.Timer2, &m.Timer3, &m.カウントタイマー};
}

std::array<Label*, 5> displays(メイン& m) {
  return {&m.得点表示, &m.エネルギー, &m.落下抑制度表示, &m.連鎖数表示, &m.発生物質表示};
}
}  // namespace

GameSnapshot take_snapshot(メイン& m) {
  GameSnapshot s;
  // Assigns only the PlayState base part.
  static_cast<PlayState&>(s) = m;
  const auto timers = play_timers(m);
  for (std::size_t i = 0; i < timers.size(); ++i)
    s.timers[i] = {timers[i]->running(), timers[i]->interval()};
  const auto shown = displays(m);
  for (std::size_t i = 0; i < shown.size(); ++i) s.displays[i] = shown[i]->text;
  s.game_random = m.game_random();
  return s;
}

void restore(メイン& m, const GameSnapshot& s) {
  static_cast<PlayState&>(m) = s;
  const auto timers = play_timers(m);
  for (std::size_t i = 0; i < timers.size(); ++i) {
    // The interval is set before running, so a restarted timer uses the restored interval.
    timers[i]->set_interval(s.timers[i].interval);
    timers[i]->set_running(s.timers[i].running);
  }
  const auto shown = displays(m);
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->text = s.displays[i];
  m.game_random() = s.game_random;
}

}  // namespace pirukan
