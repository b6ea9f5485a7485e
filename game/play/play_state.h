#pragma once
// What play changes: the board and its three pieces, the falling atom, the
// resolution in progress, the counts and the goal. The play engine holds it
// as its base; the driver's dump and the tests read it.
#include <array>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "board/goal_type.h"
#include "datafiles/atom_table_file.h"
#include "molecules/catalogue.h"

namespace pirukan {

// The pool the next pieces are drawn from, as codes of the board's pieces.
using PiecePool = std::array<PieceCode, pool_size>;

// The turns of a game that end a tool's play of it.
enum class Turn : std::uint8_t { none, stage_cleared, game_over };

struct PlayState {
  Board board;
  std::array<std::int16_t, 6> next_free_row{0, 1, 1, 1, 1, 1};  // [1..5]
  // The falling atom: its cell and its quarter step within the cell. While
  // the board resolves it waits beside the beaker instead.
  std::int16_t fall_x = release_column, fall_y = release_row;
  std::uint8_t fall_step = 0;
  bool falling_in_beaker = true;
  bool falling_active = false;
  bool paused = false;
  PiecePool atom_pool{};
  // The stage in play: its falling list's length (23 once used up) and the
  // pool entry that enters the queue next.
  std::uint8_t falling_count = 0, falling_next = 0;
  // The pieces landed since the stage was set up, and the set-ups so far:
  // what tells the window that the stage has gone on or begun anew.
  std::uint16_t landings = 0;
  std::uint32_t stage_setups = 0;
  // The resolution in progress.
  std::int16_t chain_count = 0;
  bool molecule_found = false;
  std::array<std::int16_t, cell_count + 1> vanish_list{};  // positions 1..40
  std::int16_t vanish_target = 0, vanish_registered = 0;
  std::int32_t pending_bonus = 0;
  std::int16_t animation_tick = 0;
  std::string molecule_subname;
  // The counts of the game.
  std::int16_t board_clears = 0;
  std::uint8_t max_chain = 0;
  std::array<std::int16_t, molecule_kind_count> molecule_counts{};
  std::int32_t score = 0, energy = 0;
  std::int16_t fall_suppression = 1000;
  std::int16_t time_left = 60;
  // The goal of quota and command mode.
  GoalType goal_type = GoalType::none;
  std::uint8_t goal_target = 0, goal_number = 0;
  bool goal_armed = true;
  // The last turn the game took, for a tool that stops at it.
  Turn last_turn = Turn::none;
  // The game's modes.
  bool quota_mode = false;
  bool time_match = false;
  bool debug_mode = false;

  friend bool operator==(const PlayState&, const PlayState&) = default;
};

}  // namespace pirukan
