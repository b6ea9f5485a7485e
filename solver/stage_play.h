#pragma once
// One quota stage played through the play engine at full speed: the piece is
// steered with the real arrow keys and dropped with Enter, and the
// resolution is run to its end without waiting, so every rule runs as in
// play but a move takes microseconds. No window, file or folder is involved.
#include <optional>

#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"
#include "game/play/play.h"
#include "stage_kernel.h"
#include "game/dialog_options.h"
#include "windows/settings_dialog.h"

namespace pirukan::solve {

class StagePlay : PlayListener, StageSource {
 public:
  // Starts quota mode on the stage as the menu item does: under a player's
  // options when given, else under those with which the game offers quota
  // mode by its own rule (every molecule kind, fluorine atoms on, no time
  // match).
  StagePlay(const StageRecord& stage, const std::optional<SettingsRecord>& options);
  StagePlay(const StagePlay&) = delete;
  StagePlay& operator=(const StagePlay&) = delete;

  Play& game() { return play_; }
  // The game as the stage's first piece is released.
  const Play& start() const { return start_; }
  // The stage ended the game as it started (its middle column is full).
  bool over_at_start() const { return over_at_start_; }

  // Presses a conversion key while the piece falls: false when it was
  // refused (every conversion that runs spends energy).
  bool convert(int key);
  // Steers the falling piece to column x, drops it and lets the board
  // settle; `unreachable` leaves the piece wherever the steering stopped.
  // The play stops where the stage is cleared or the game ends.
  Landing drop(int x);

 private:
  void report(const Report&) override {}
  bool shows() const override { return false; }
  bool halts_at_turns() const override { return true; }
  StageRecord stage(int n) override;

  設定 settings_;
  PlayOptions options_;  // taken once the settings are applied
  AtomTable no_atoms_;  // a quota stage draws nothing from the atom table
  StageRecord stage_;
  Play play_;
  Play start_;
  bool over_at_start_ = false;
};

}  // namespace pirukan::solve
