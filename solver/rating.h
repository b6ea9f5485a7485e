#pragma once
// The rating of a quota stage: how hard it is and how it can be solved,
// read off the walk of every position within the search's reach. The stage
// generator ranks its candidates by it and the course's table shows it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search.h"

namespace pirukan::solve {

// Shortest solution paths are counted up to here; more reads as "at least".
inline constexpr std::uint64_t shortest_paths_cap = 1'000'000;

struct StageRating {
  // solved or no_solution when the walk was complete, else the limit that
  // stopped it (and then only start_holds_molecule and the last three
  // figures are filled in).
  Verdict verdict = Verdict::no_solution;
  int least_moves = 0;
  std::vector<Move> solution;  // a shortest one, preferring moves without keys
  // As Solver::first_moves counts them: landings on distinct positions and
  // each landing that ends the stage; the winning ones still meet the goal.
  int first_moves = 0;
  int winning_first_moves = 0;
  // At each step of `solution`, the moves counted as the winning first
  // moves are; the first entry is winning_first_moves.
  std::vector<int> winning_moves_by_step;
  // Shortest solutions as paths through distinct positions, the last move
  // counted once for each landing that meets the goal; capped.
  std::uint64_t shortest_paths = 0;
  // No solution of the least number of moves goes without conversion keys.
  bool needs_keys = false;
  // The chance that a player who drops every piece into a column chosen at
  // random, each column the arrow keys can reach as likely as another, and
  // never presses a conversion key, meets the goal within the search's
  // reach. Exact: summed over the walk, not sampled.
  double random_win = 0;
  // A molecule already lies on the board as the stage starts.
  bool start_holds_molecule = false;
  std::vector<int> molecules;        // kinds formed along `solution`, by number
  std::vector<int> conversion_keys;  // pressed along `solution`, in order
  std::size_t positions = 0;         // walked
  double seconds = 0;
  std::size_t peak_bytes = 0;        // of the walk's tables
};

StageRating rate(StagePlay& play, int falling_count, const Limits& limits);
// The same read off a walk already made of the stage `play` starts; its
// seconds are left at 0.
StageRating rate(StagePlay& play, const StageGraph& g);

}  // namespace pirukan::solve
