#pragma once
// The state of a game that play changes, taken whole and put back whole, so
// that a tool can try a move through the real rules and undo it. The options
// (the settings dialog), the windows and the menus are not part of it.
#include <array>
#include <cstdint>
#include <string>

#include "board/board.h"
#include "datafiles/atom_table_file.h"
#include "molecules/catalogue.h"
#include "platform/random.h"

namespace pirukan {

class メイン;

struct GameSnapshot {
  Board board;  // the cells and the three pieces
  std::array<std::int16_t, 6> next_free_row{};
  std::int16_t fall_x = 3, fall_y = 8;
  std::uint8_t fall_step = 0;
  std::int16_t fall_left = 0, fall_top = 0;
  bool falling_active = false, paused = false;
  AtomPool atom_pool;
  std::uint8_t falling_count = 0, falling_next = 0;
  std::int16_t chain_count = 0;
  bool molecule_found = false;
  std::array<std::int16_t, 41> vanish_list{};
  std::int16_t vanish_target = 0, vanish_registered = 0, animation_tick = 0, board_clears = 0;
  std::int32_t pending_bonus = 0, score = 0, energy = 0;
  std::uint8_t max_chain = 0;
  std::array<std::int16_t, molecule_kind_count> molecule_counts{};
  std::int16_t fall_suppression = 1000;
  std::uint8_t goal_type = 0, goal_target = 0, goal_number = 0;
  bool goal_armed = true;
  std::string molecule_subname;
  struct TimerState {
    bool running = false;
    int interval = 1;
  };
  // 落下タイマー, Timer2, Timer3, カウントタイマー.
  std::array<TimerState, 4> timers{};
  // The texts of 得点表示, エネルギー, 落下抑制度表示, 連鎖数表示, 発生物質表示.
  std::array<std::string, 5> displays;
  Random game_random;
};

GameSnapshot take_snapshot(メイン& m);  // not const: the core hands out its generator only so
// Puts every field, timer and display back as it was.
void restore(メイン& m, const GameSnapshot& s);

}  // namespace pirukan
