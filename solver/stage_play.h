#pragma once
// One quota stage played through the game core in fast-forward: the piece is
// steered with the real arrow keys and dropped with Enter, and the
// resolution's timers are ticked one after the other without waiting, so
// every rule runs as in play but a move takes microseconds.
#include <filesystem>
#include <optional>

#include "game/main_window.h"
#include "game/snapshot.h"
#include "stage_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan::solve {

struct StageSource {
  // The data folder whose atom table and score file the game's start-up
  // reads, and whose settings file it reads when no other is given.
  std::filesystem::path data_dir;
  // A player's settings file; without one the stage is played under the
  // options with which the game offers quota mode by its own rule: every
  // molecule kind, fluorine atoms on, no time match.
  std::optional<std::filesystem::path> settings_file;
  std::filesystem::path stage_file;
};

// A private data folder holding the stage as stage 1, so that the game
// reads its files as it always does, from one folder. It is removed as
// soon as the stage is set up: the game reads nothing more during a stage.
class StageFolder {
 public:
  explicit StageFolder(const StageSource& source);  // throws DataFileError
  ~StageFolder() { remove(); }
  StageFolder(const StageFolder&) = delete;
  StageFolder& operator=(const StageFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void remove();

 private:
  void copy(const std::filesystem::path& from, const char* name);
  std::filesystem::path path_;
};

enum class Landing { unreachable, settled, cleared, over };

class StagePlay {
 public:
  // Starts the game and quota mode on the stage as the menu item does.
  // Throws DataFileError when a file cannot be read.
  explicit StagePlay(const StageSource& source);
  StagePlay(const StagePlay&) = delete;
  StagePlay& operator=(const StagePlay&) = delete;

  メイン& game() { return main_; }
  // The game as the stage's first piece is released.
  const GameSnapshot& start() const { return start_; }
  void restore(const GameSnapshot& s) { pirukan::restore(main_, s); }

  // Presses a conversion key while the piece falls: false when it was
  // refused (every conversion that runs spends energy).
  bool convert(int key);
  // Steers the falling piece to column x, drops it and lets the board
  // settle; `unreachable` leaves the piece wherever the steering stopped.
  Landing drop(int x);

 private:
  StageFolder folder_;
  StageWindowSystem ws_;
  設定 settings_;
  メイン main_;
  GameSnapshot start_;
};

}  // namespace pirukan::solve
