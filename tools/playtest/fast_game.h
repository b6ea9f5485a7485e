#pragma once
// One normal game played through the play engine in fast-forward: every
// rule runs as in play but a piece takes microseconds. A player chooses the
// column of each piece; a trial move is undone by putting back a copy of
// the game.
#include <cstdint>
#include <vector>

#include "datafiles/atom_table_file.h"
#include "game/play/play.h"
#include "game/dialog_options.h"
#include "windows/settings_dialog.h"

namespace pirukan::playtest {

// An undo point for a trial move.
struct Snapshot {
  Play game;
  int pieces = 0;
};

class FastGame : PlayListener, StageSource {
 public:
  // A normal game (no time match, no orders, every molecule kind) with the
  // given table, started at once.
  FastGame(const AtomTable& table, bool fluorine, std::uint64_t seed);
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
  const Play& game() const { return play_; }

  Snapshot save() const { return {play_, pieces_}; }
  void restore(const Snapshot& s);

 private:
  void report(const Report&) override {}
  bool shows() const override { return false; }
  StageRecord stage(int n) override;
  void steer(int x);

  設定 settings_;
  PlayOptions options_;  // taken once the settings are applied
  Play play_;
  int pieces_ = 0;
  bool over_ = false;
};

}  // namespace pirukan::playtest
