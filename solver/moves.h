#pragma once
// The moves of a quota stage from a position. A move is one piece that
// lands: the conversion keys pressed while it falls (they cost energy, not
// moves), then the column it is dropped into, one of those the arrow keys
// can reach from the top of column 3. The search and the walk both take
// their moves from here; they are played by the stage's kernel.
#include <array>
#include <cstdint>
#include <vector>

#include "game/stage_advice.h"
#include "position.h"
#include "stage_kernel.h"
#include "stage_play.h"

namespace pirukan::solve {

// The game's own notion of a move, so that advice needs no translation.
using Move = StageMove;

// A move packed into 32 bits: its column in 3 bits, then each key in 3 more.
Move move_of(std::uint32_t packed);
inline bool has_keys(std::uint32_t packed) { return packed >> 3 != 0; }

class Moves {
 public:
  explicit Moves(const StagePlay& play);

  // The falling piece after some conversion keys (none for the first).
  struct Converted {
    KernelState state;
    AtomGrid grid;  // of the state's board
    Position position;
    std::uint32_t move;  // the keys so far
    int keys = 0;
  };

  const PositionCodec& codec() const { return codec_; }
  Position start() const { return codec_.pack(start_); }
  // Each distinct position the conversion keys lead to from p, p first,
  // valid until the next call (a search asks for every position it takes).
  // `settled`: p was reached by a landing here, so its board holds no
  // molecule (the stage's first position and a position of the game may).
  const std::vector<Converted>& conversions(const Position& p, bool settled);
  // Drops the piece of c into each reachable column; visit(landing, move)
  // sees the game right after the landing and returns true to stop. Every
  // column is played first and `ahead` is shown each position a landing
  // settled in, so that the caller can fetch what it will look up in its
  // table of seen positions while the others are played.
  template <class Visit, class Ahead>
  bool drops(const Converted& c, Visit visit, Ahead ahead) {
    std::array<Landing, columns + 1> landings{};
    for (int x = 1; x <= columns; ++x) {
      KernelState s = c.state;
      grid_ = c.grid;
      landings[x] = kernel_.drop(s, grid_, x);
      if (landings[x] == Landing::settled) {
        landed_[x] = codec_.pack(s);
        ahead(landed_[x]);
      }
    }
    for (int x = 1; x <= columns; ++x) {
      visiting_ = x;
      if (landings[x] != Landing::unreachable && visit(landings[x], (c.move & ~7u) | std::uint32_t(x))) return true;
    }
    return false;
  }
  template <class Visit>
  bool drops(const Converted& c, Visit visit) {
    return drops(c, visit, [](const Position&) {});
  }
  // True when the pieces on the board and still to fall hold too few of an
  // atom that no rule ever makes (H, S, F) for the molecule of the goal:
  // nothing that follows p can meet it.
  bool hopeless(const Position& p) const;
  // The game right after a landing that settled: what visit() sees.
  const Position& landed() const { return landed_[visiting_]; }

 private:
  PositionCodec codec_;
  StageKernel kernel_;
  KernelState start_;
  std::array<Position, columns + 1> landed_{};
  int visiting_ = 0;
  AtomGrid grid_{start_.labels.data()};
  std::vector<Converted> converted_;
  // The goal's molecule needs this many of each atom no rule makes; a goal
  // whose kind is switched off can never be met.
  std::array<int, atom_count + 1> needed_{};
  bool goal_off_ = false;
};

}  // namespace pirukan::solve
