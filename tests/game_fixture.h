#pragma once
// A main window on the shipped data folder, with a window system that
// records what the game shows and answers boxes from a queue.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/main_window.h"
#include "windows/settings_dialog.h"

namespace pirukan::testing {

class RecordingWindowSystem : public WindowSystem {
 public:
  std::vector<MessageBox> boxes;
  std::vector<std::string> sounds;
  std::deque<Answer> answers;
  bool ended = false;

  Answer ask(const MessageBox& box) override {
    boxes.push_back(box);
    if (answers.empty()) return box.default_answer;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void play_sound(const std::string& path) override { sounds.push_back(path); }
  bool open_help(const std::string&) override { return false; }
  void wait(int) override {}
  void end_program() override { ended = true; }
  unsigned long long random_seed() override { return 12345; }
};

class GameTest : public ::testing::Test {
 protected:
  設定 settings;
  RecordingWindowSystem ws;
  メイン game{settings, ws, PIRUKAN_SOURCE_DIR "/データ"};

  void SetUp() override { game.load(); }

  // Rows top (y = 8) to bottom (y = 1); cells separated by spaces, "." empty.
  // Sets next_free_row from the packed heights.
  void put_board(const std::vector<std::string>& rows_top_down);
  // Lands the falling atom (given symbol) in column x at once, as Enter does.
  void drop(const std::string& symbol, int x);
  // Ticks Timer2 and Timer3 until the resolution cycle is over.
  void settle();
};

}  // namespace pirukan::testing
