#pragma once
// One normal game played through the core in fast-forward: the timers are
// ticked one after the other without waiting, so every rule runs as in play
// but a piece takes microseconds. A player chooses the column of each piece;
// a trial move can be undone by restoring a snapshot.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "datafiles/atom_table_file.h"
#include "game/main_window.h"
#include "quiet_window_system.h"
#include "windows/settings_dialog.h"

namespace pirukan::playtest {

// Everything the fall and the resolution rules change between two releases.
struct Snapshot {
  Board board;
  std::array<std::int16_t, 6> next_free_row{};
  std::int16_t fall_x = 0, fall_y = 0;
  std::uint8_t fall_step = 0;
  bool falling_active = false;
  AtomPool atom_pool;
  std::int16_t chain_count = 0;
  bool molecule_found = false;
  std::array<std::int16_t, 41> vanish_list{};
  std::int16_t vanish_target = 0, vanish_registered = 0, animation_tick = 0, board_clears = 0;
  std::int32_t pending_bonus = 0, score = 0, energy = 0;
  std::uint8_t max_chain = 0;
  std::array<std::int16_t, molecule_kind_count> molecule_counts{};
  std::int16_t fall_suppression = 0;
  bool goal_armed = true;
  std::string molecule_subname;
  struct TimerState {
    bool running;
    int interval;
  };
  std::array<TimerState, 3> timers{};  // 落下タイマー, Timer2, Timer3
  Random game_random;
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

  QuietWindowSystem ws_;
  設定 settings_;
  メイン main_;
  int pieces_ = 0;
  bool over_ = false;
};

}  // namespace pirukan::playtest
