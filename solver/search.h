#pragma once
// The least number of moves that meets a quota stage's goal, found
// breadth-first over the positions at each release, with a table of the
// positions seen so that a position reached again is not searched twice.
//
// A move is one piece that lands, with the conversion keys pressed while it
// falls (moves.h).
//
// After the falling list only diamonds fall, and a diamond takes part in no
// molecule: once nothing but diamonds is left and no conversion key can
// change a cell, no further landing changes the board, so the search ends
// there. Where the energy allows conversions it follows at most
// Limits::diamonds_after_list diamonds after the list.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "moves.h"
#include "position.h"
#include "stage_play.h"

namespace pirukan::solve {

struct Limits {
  double seconds = 0;  // 0: no time limit
  // The search's memory, its table and what the rating works out after the
  // walk included, stops growing here and the search says so.
  std::size_t memory_bytes = std::size_t(512) << 20;
  int diamonds_after_list = 8;
  // Set from another thread to stop the search: its answer is no longer
  // wanted.
  const std::atomic<bool>* stop = nullptr;
};

struct StageGraph;  // walk.h

enum class Verdict { solved, no_solution, time_limit, memory_limit, stopped };

struct Result {
  Verdict verdict = Verdict::no_solution;
  std::vector<Move> solution;  // when solved: one of the shortest
  std::size_t positions = 0;   // distinct positions reached
  double seconds = 0;
  // No solution, but only within Limits::diamonds_after_list: some position
  // at that depth could still have gone on.
  bool depth_bound = false;
};

struct FirstMoves {
  int distinct = 0;  // first moves that lead to different positions
  int winning = 0;   // of those, the ones after which the goal can still be met
  std::optional<Verdict> cut_short;  // a limit stopped one of the searches
};

class Solver {
 public:
  Solver(StagePlay& play, int falling_count, const Limits& limits);

  Result solve();
  // The same from a later position of the stage, `now.landings` pieces in.
  Result solve_from(const PlayState& now);
  // Searches on from each distinct first move; shares the time limit.
  FirstMoves first_moves();
  // Every position within the search's reach, with all its moves: what
  // the search would see if it never stopped at a solution.
  StageGraph walk();

 private:
  struct Node {
    Position position;
    std::uint32_t parent;
    std::uint32_t move;  // column and keys, packed
  };
  Result search(const Position& from, int depth);
  bool out_of_time() const;
  bool stopped() const { return limits_.stop && limits_.stop->load(std::memory_order_relaxed); }

  StagePlay& play_;
  Moves moves_;
  int falling_count_;
  Limits limits_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace pirukan::solve
