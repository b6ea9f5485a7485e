#pragma once
// The play engine alone on a copy of the shipped data folder: the settings
// dialog's options (no main window attached), the shipped atom table, the
// folder's stages, and a listener that records what play reports. The
// game's draws come from a fixed seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data_folder_copy.h"
#include "datafiles/atom_table_file.h"
#include "game/dialog_options.h"
#include "game/play/play.h"
#include "play_setup.h"
#include "windows/settings_dialog.h"

namespace pirukan::testing {

// What play has reported.
class PlayRecord : public PlayListener {
 public:
  // Every report but the displays', in order.
  std::vector<Report> reports;
  // The last text of each display; message_append adds to the message.
  std::map<Display, std::string> shown;

  void report(const Report& r) override;
  // What a display shows: "" when play has not written it.
  std::string text(Display d) const;
  // The boxes' texts and the turns of the game in order, a turn as
  // "stage n cleared", "game over" or "time up".
  std::vector<std::string> said() const;
  std::vector<MessageBox> boxes() const;
  std::vector<std::string> sounds() const;  // their files
};

// Quota mode's stages, read from a data folder.
class FolderStages : public StageSource {
 public:
  explicit FolderStages(std::filesystem::path folder) : folder_(std::move(folder)) {}
  StageRecord stage(int n) override { return read_stage_for_game(folder_, n); }

 private:
  std::filesystem::path folder_;
};

class PlayTest : public ::testing::Test {
 protected:
  PlayTest();

  設定 settings;
  PlayOptions options = play_options(settings);  // taken anew by a test that changes the settings
  DataFolderCopy data;
  AtomTable atoms = read_atom_table(data.path());
  FolderStages stages{data.path()};
  PlayRecord record;
  Play play{options, atoms, stages};

  void put_board(const std::vector<std::string>& rows_top_down) {
    testing::put_board(play, rows_top_down);
  }
  void drop(const std::string& symbol, int x) { testing::drop(play, symbol, x); }
  AtomPool pool() const { return pool_texts(play.state()); }
  // Runs the resolution in progress to its end.
  void settle() { ASSERT_TRUE(play.settle()); }
  // Runs the vanish animation's frames to its end: how many there were.
  int frames_until_done();
};

}  // namespace pirukan::testing
