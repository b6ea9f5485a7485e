#pragma once
// A main window on a copy of the shipped data folder, with a window system
// that records what the game shows and answers boxes from a queue. For the
// tests whose point is the window; the rules are tested on the engine
// alone (play_fixture.h).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder_copy.h"
#include "game/main_window.h"
#include "play_setup.h"
#include "recording_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan::testing {

class GameTest : public ::testing::Test {
 protected:
  設定 settings;
  RecordingWindowSystem ws;
  DataFolderCopy data;
  メイン game{settings, ws, data.path()};

  void SetUp() override { game.load(); }
  // The options with which the game offers quota mode.
  void offer_quota() {
    settings.set(settings.F原子, 1);
    settings.set(settings.タイムアタック, 0);
    settings.select(0);
  }

  void put_board(const std::vector<std::string>& rows_top_down) {
    testing::put_board(game.play, rows_top_down);
  }
  // As play_setup.h's drop, as a step the window follows.
  void drop(const std::string& symbol, int x) {
    game.step([&] { testing::drop(game.play, symbol, x); });
  }
  // Ticks Timer2 and Timer3 until the resolution cycle is over.
  void settle() { ASSERT_TRUE(game.settle()); }
};

}  // namespace pirukan::testing
