#pragma once
// The rules of a quota stage from one release to the next on a plain copy of
// a position: the play engine's conversion keys, drop and resolution cut
// down to what decides a quota stage (no score, no display, no clock), so
// that a search tries a move in a small part of the time the whole engine
// takes. The engine stays the rules' reference: a differential test holds
// this copy to it on every shipped stage and on random boards.
#include <array>
#include <cstdint>

#include "board/board.h"
#include "board/goal_type.h"
#include "game/play/play_state.h"
#include "molecules/search.h"

namespace pirukan::solve {

enum class Landing { unreachable, settled, cleared, over };

// What a position holds, unpacked: the game as a piece is released.
struct KernelState {
  std::array<PieceCode, label_count> labels{};  // the cells, then the three pieces
  std::array<std::int8_t, columns + 1> free_row{};  // [1..5], as next_free_row
  PiecePool pool{};
  std::uint8_t falling_count = 0, falling_next = 0;
  bool goal_armed = false;
  std::int32_t energy = 0;
  // The cells changed since the searches last found nothing on this board.
  // A board that has settled holds no molecule, so a new one can only be
  // seen from one of these; every cell when that is not known.
  CellMask changed = every_cell;

  friend bool operator==(const KernelState&, const KernelState&) = default;
};

KernelState kernel_state(const PlayState& p);
// Writes s over what it holds of p.
void put(const KernelState& s, PlayState& p);

class StageKernel {
 public:
  StageKernel(const KindSwitches& kinds, GoalType goal, int target)
      : kinds_(kinds), goal_(goal), target_(target) {}

  // A conversion key pressed while the piece falls (F5..F8, F12): false
  // when refused, as the engine refuses it for want of energy.
  bool convert(KernelState& s, int key) const;
  // Steers the piece from column 3 to column x, drops it and resolves the
  // board; `unreachable` leaves s as it was. `grid`, the atoms of s's
  // board, follows every cell that changes.
  Landing drop(KernelState& s, AtomGrid& grid, int x) const;
  Landing drop(KernelState& s, int x) const {
    AtomGrid grid(s.labels.data());
    return drop(s, grid, x);
  }

 private:
  Landing resolve(KernelState& s, AtomGrid& grid) const;
  // Fills the holes of the columns given (bit x), which it clears: true
  // when that empties the board for the goal.
  bool compact(KernelState& s, AtomGrid& grid, unsigned& hole_columns) const;
  void vanish(KernelState& s, AtomGrid& grid, const Found& f) const;

  KindSwitches kinds_;
  GoalType goal_;
  int target_;
};

}  // namespace pirukan::solve
