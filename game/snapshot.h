#pragma once
// The state of a game that play changes, taken whole and put back whole, so
// that a tool can try a move through the real rules and undo it. The options
// (the settings dialog), the windows and the menus are not part of it.
#include <array>
#include <cstdint>
#include <string>

#include "game/play_state.h"
#include "platform/random.h"

namespace pirukan {

class メイン;

// The play state with what else a move changes: the timers, the displays
// and the game's random generator.
struct GameSnapshot : PlayState {
  struct TimerState {
    bool running = false;
    int interval = 1;
  };
  // 落下タイマー, Timer2, Timer3, カウントタイマー.
  std::array<TimerState, 4> timers{};
  // The texts of 得点表示, エネルギー, 落下抑制度表示, 連鎖数表示, 発生物質表示.
  std::array<std::string, 5> displays;
  Random game_random;
};

GameSnapshot take_snapshot(メイン& m);  // not const: the core hands out its generator only so
// Puts every field, timer and display back as it was.
void restore(メイン& m, const GameSnapshot& s);

}  // namespace pirukan
