#pragma once
// A position of a quota stage: the game as a piece is released, packed into
// 40 bytes for the table of seen positions. It holds what decides how the
// stage goes on: the cells and the three pieces, the column heights, the
// pool and the place in it, the energy and the armed goal. The rest of what
// play changes is the same at every release (the piece at the top of column
// 3, the resolution's timers stopped) or counts only towards the score,
// which quota mode does not keep (the fall suppression, the chain count and
// the molecule counters).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/snapshot.h"

namespace pirukan {
class メイン;
}

namespace pirukan::solve {

struct Position {
  // 64 symbol codes of 4 bits: the 43 labels, then the 21 pool entries.
  std::array<std::uint64_t, 4> symbols{};
  // Column heights (5 × 4 bits), falling_count, falling_next, goal_armed
  // and the energy.
  std::uint64_t rest = 0;
  friend bool operator==(const Position&, const Position&) = default;

  std::size_t hash() const;
  int symbol(int slot) const { return int(symbols[slot / 16] >> (4 * (slot % 16)) & 15); }
  std::int32_t energy() const;
  bool same_pieces(const Position& other) const { return symbols == other.symbols; }
};

class PositionCodec {
 public:
  // Learns the symbols of the stage (at most 16 with the empty cell and
  // those the rules can make); throws std::runtime_error beyond.
  explicit PositionCodec(const GameSnapshot& start);

  Position pack(const メイン& m) const;
  // The start snapshot with the position's fields written in.
  const GameSnapshot& unpack(const Position& p);

  // True when the falling piece, the waiting pieces and the whole pool are
  // diamonds: nothing else can fall any more.
  bool only_diamonds_left(const Position& p) const;

 private:
  int code(const std::string& symbol) const;

  std::vector<std::string> symbols_;
  int diamond_code_ = 0;
  GameSnapshot work_;
};

}  // namespace pirukan::solve
