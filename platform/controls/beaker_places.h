#pragma once
// Where the beaker's cells and the waiting pieces lie in a window, in
// twips: the same grid in the game and in the stage editor.
#include "platform/controls/label.h"

namespace pirukan {

inline constexpr int piece_width = 615, piece_height = 735;
inline constexpr int cell_pitch = 720;  // from one cell to the next
// A falling atom sinks a quarter cell per step.
inline constexpr int fall_step_height = cell_pitch / 4;

// Cell (x, y): x = 1..5 from the left, y = 1..8 from the bottom.
constexpr Rect beaker_cell_place(int x, int y) {
  return {cell_pitch * x, 6720 - cell_pitch * y, piece_width, piece_height};
}
// The falling atom at its cell and step.
constexpr Rect falling_place(int x, int y, int step) {
  Rect r = beaker_cell_place(x, y);
  r.top += fall_step_height * step;
  return r;
}
// The next atom, and the falling atom while the board resolves.
inline constexpr Rect waiting_place{6000, 840, piece_width, piece_height};
inline constexpr Rect second_waiting_place{6720, 840, piece_width, piece_height};

}  // namespace pirukan
