#pragma once
// A main window on a copy of the shipped data folder, with a window system
// that records what the game shows and answers boxes from a queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_folder_copy.h"
#include "game/main_window.h"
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

  // Rows top (y = 8) to bottom (y = 1); cells separated by spaces, "." empty.
  // Sets next_free_row from the packed heights.
  void put_board(const std::vector<std::string>& rows_top_down);
  // Lands the falling atom (given symbol) in column x at once, as Enter does.
  void drop(const std::string& symbol, int x);
  // The pool's pieces as texts.
  AtomPool pool() const;
  // Ticks Timer2 and Timer3 until the resolution cycle is over.
  void settle();
};

}  // namespace pirukan::testing
