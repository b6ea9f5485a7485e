#pragma once
// A position of a quota stage: the game as a piece is released, packed into
// 40 bytes for the table of seen positions. It holds what decides how the
// stage goes on: the cells and the three pieces, the column heights, the
// pool and the place in it, the energy and the armed goal. The rest of what
// play changes is the same at every release (the piece at the top of column
// 3, the resolution at rest) or counts only towards the score, which quota
// mode does not keep (the fall suppression, the chain count and the
// molecule counters).
#include <array>
#include <cstdint>

#include "game/play/play.h"
#include "stage_kernel.h"

namespace pirukan::solve {

struct Position {
  // 64 piece codes of 4 bits: the 43 cells and pieces, then the 21 pool
  // entries.
  std::array<std::uint64_t, 4> symbols{};
  // Column heights (5 × 4 bits), falling_count, falling_next, goal_armed
  // and the energy.
  std::uint64_t rest = 0;
  // Word by word: a search compares positions in every look into its table.
  friend bool operator==(const Position& a, const Position& b) {
    return a.rest == b.rest && a.symbols[0] == b.symbols[0] && a.symbols[1] == b.symbols[1] &&
           a.symbols[2] == b.symbols[2] && a.symbols[3] == b.symbols[3];
  }

  std::size_t hash() const;
  int symbol(int slot) const { return int(symbols[slot / 16] >> (4 * (slot % 16)) & 15); }
  std::int32_t energy() const;
  int falling_count() const { return int(rest >> 20 & 0xff); }
  int falling_next() const { return int(rest >> 28 & 0xff); }
  bool same_pieces(const Position& other) const { return symbols == other.symbols; }
};

class PositionCodec {
 public:
  // Throws std::runtime_error when the stage holds a piece whose code does
  // not fit in 4 bits (more than six texts that are no piece of the game).
  explicit PositionCodec(const Play& start);

  Position pack(const KernelState& s) const;
  Position pack(const PlayState& p) const { return pack(kernel_state(p)); }
  Position pack(const Play& p) const { return pack(p.state()); }
  // Every cell counts as changed: whether the board holds a molecule is not
  // known from the position alone.
  KernelState unpack(const Position& pos) const;
  // Puts the position into p as the stage's start would be at that release.
  void unpack(const Position& pos, Play& p) const;

  // True when the falling piece, the waiting pieces and the whole pool are
  // diamonds: nothing else can fall any more.
  bool only_diamonds_left(const Position& p) const;

 private:
  Play start_;
};

}  // namespace pirukan::solve
