#pragma once
// The game on the fuzz target's data folder: load it as the main window
// does, then play short games with pseudo-random moves, so that what a file
// brings in (symbols, options, colour numbers) meets every rule.
#include <string>

#include "fuzz_check.h"
#include "game/main_window.h"
#include "recording_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan::fuzz {

// read_whole: whether the reader took file `name` (now in data_folder()).
inline void play_a_little(const std::string& name, bool read_whole) {
  設定 settings;
  testing::RecordingWindowSystem ws;
  メイン game(settings, ws, data_folder());
  try {
    game.load();
  } catch (const DataFileError& e) {
    check(!read_whole, std::string("the game refuses what its reader takes: ") + e.what());
    check_refusal(e, name);
    return;
  }
  check(read_whole, "the game loads what its reader refuses");
  game.activate();
  unsigned moves = 12345;
  for (int fluorine : {settings.F原子.value, 1 - settings.F原子.value}) {
    settings.set(settings.F原子, fluorine);
    game.start();
    for (int drop = 0; drop < 40 && game.play.state().falling_active; ++drop) {
      moves = moves * 1103515245u + 12345u;
      const int column = 1 + int(moves >> 16) % 5;
      // A blocked move is refused, so each side gets at most four tries.
      for (int tries = 0; tries < 4; ++tries) {
        if (game.play.state().fall_x < column) game.play.右();
        if (game.play.state().fall_x > column) game.play.左();
      }
      if ((moves >> 8) % 4 == 0) game.key_down(vk::f4 + int(moves >> 20) % 9, 0);
      game.step([&] { game.play.hard_drop(); });
      game.settle();
      for (int t = 0; t < 3; ++t) game.ダイヤの輝き.tick();
    }
    game.key_down(vk::q, 0);  // give up what is left of it
    game.settle();
  }
}

}  // namespace pirukan::fuzz
