#pragma once
// One normal game played through the core in fast-forward: the timers are
// ticked one after the other without waiting, so every rule runs as in play
// but a piece takes microseconds. A player chooses the column of each piece;
// a trial move can be undone by restoring a snapshot.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "datafiles/atom_table_file.h"
#include "game/main_window.h"
#include "game/snapshot.h"
#include "game_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan::playtest {

// An undo point for a trial move.
struct Snapshot {
  GameSnapshot game;
  int pieces = 0;
};

class FastGame {
 public:
  // A normal game (no time match, no orders, every molecule kind) with the
  // given table, started at once; throws DataFileError from the data folder.
  FastGame(const std::filesystem::path& data_dir, const AtomTable& table, bool fluorine,
           std::uint64_t seed);
  FastGame(const FastGame&) = delete;
  FastGame& operator=(const FastGame&) = delete;

  // The columns the falling atom can reach from its release at the top of
  // column 3: column 3, then those to its left, then those to its right.
  std::vector<int> reachable_columns() const;
  // Steers the falling atom to column x (one of reachable_columns()), lets it
  // fall and runs the resolution until the next atom is released. False when
  // the game is over instead.
  bool place(int x);

  bool over() const { return over_; }
  int pieces() const { return pieces_; }
  const メイン& game() const { return main_; }

  Snapshot save();  // not const: the core hands out its generator only so
  void restore(const Snapshot& s);

 private:
  void steer(int x);
  void resolve();

  GameWindowSystem ws_;
  設定 settings_;
  メイン main_;
  int pieces_ = 0;
  bool over_ = false;
};

}  // namespace pirukan::playtest
