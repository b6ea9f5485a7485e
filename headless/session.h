#pragma once
// One run of the game without windows: the hidden settings dialog, the main
// window loaded from the data folder, the fake window system and the clock.
#include <filesystem>

#include "game/main_window.h"
#include "generator/puzzles_at_once.h"
#include "headless/virtual_clock.h"
#include "headless/window_system.h"
#include "solver/advisor.h"
#include "windows/settings_dialog.h"

namespace pirukan::sim {

struct Session {
  // What the game does at start-up, minus the windows on screen; throws
  // DataFileError as the main window's load does.
  Session(const std::filesystem::path& data_dir, unsigned long long seed);

  bool ended() const { return ws.ended(); }

  HeadlessWindowSystem ws;
  設定 settings;  // created hidden
  // The search answers at once, so that a script's dump after a landing
  // knows whether the stage can still be cleared.
  solve::Advisor advisor;
  generator::PuzzlesAtOnce puzzles;
  メイン main;
  VirtualClock clock;
};

}  // namespace pirukan::sim
