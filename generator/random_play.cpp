/*
 * Builds candidate boards by random play. A random list of atoms is dropped into random columns
 * through the stage play engine, and the settled board is read back as stacks. A fresh random
 * falling list of the requested length follows.
 */
#include "solver/stage_play.h"
#include "sources.h"

namespace pirukan::generator {
PieceCode random_atom(Rng& rng) {
  // Weighted towards the atoms that pair most, as the game's own draws are.
  static constexpr std::array<PieceCode, 12> drawn{1, 1, 1, 2, 2, 3, 3, 3, 4, 5, 5, 6};
  // Each of the 12 entries is equally likely: code 1 comes up 3 times in 12, code 6 once in 12.
  return drawn[std::uniform_int_distribution<std::size_t>(0, drawn.size() - 1)(rng)];
}

std::optional<Sketch> random_play(const Goal& goal, int pieces, Rng& rng) {
  Sketch board_maker;
  // The building play gets no goal; only the returned sketch carries the caller's goal.
  board_maker.goal = Goal{GoalType::none, 0, ""};
  // Between 6 and 16 atoms inclusive build the board.
  board_maker.falling.resize(std::uniform_int_distribution<std::size_t>(6, 16)(rng));
  for (PieceCode& c : board_maker.falling) c = random_atom(rng);
  solve::StagePlay play(record_of(board_maker), std::nullopt);
  if (play.over_at_start()) return std::nullopt;
  for (std::size_t i = 0; i < board_maker.falling.size(); ++i)
    if (play.drop(std::uniform_int_distribution<int>(1, columns)(rng)) != solve::Landing::settled) return std::nullopt;
  Sketch s;
  s.goal = goal;
  s.source = "random play";
  s.stacks = stacks_of(play.game().state().board, play.game().state().next_free_row);
  if (std::all_of(s.stacks.begin(), s.stacks.end(), [](const auto& st) { return st.empty(); })) return std::nullopt;
  // stacks[2] is column 3, the middle one, held to column_room(3).
  if (int(s.stacks[2].size()) > column_room(3)) return std::nullopt;
  s.falling.resize(std::size_t(pieces));
  for (PieceCode& c : s.falling) c = random_atom(rng);
  return s;
}

}  // namespace pirukan::generator
