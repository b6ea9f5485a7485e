#pragma once
// The three sources of candidate stages. Each draws from the generator's
// seeded random engine only, so a run is reproduced by its seed.
#include <optional>
#include <random>

#include "sketch.h"

namespace pirukan::generator {

using Rng = std::mt19937_64;

// Backward construction: the goal's molecule built on a stable filler, then
// `pieces` atoms taken off the column tops, the one that completes the
// figure first, each board left stable under the molecule search. The atoms
// taken off, last first, are the falling list, so dropping each where it was
// meets the goal. Nothing when this draw met a dead end.
std::optional<Sketch> backward(const Goal& goal, int pieces, Rng& rng);
// The same from a hand-made board that holds the finished figure (for the
// figures random growth seldom meets), its other cells redrawn at random
// for a molecule goal; a chain's or a clear's figure is kept whole.
std::optional<Sketch> backward_from(const Sketch& finished, int pieces, Rng& rng);

// A finished figure for a chain of goal.target molecules, or for a clear
// one that leaves nothing on the board, built backwards a link at a time
// (chain_figure.cpp), to be taken apart by backward_from. Nothing when this
// draw met a dead end.
std::optional<Sketch> chain_figure(const Goal& goal, Rng& rng);
inline constexpr int most_chain_links = 5;

// One more atom taken off a column top of a candidate and put before its
// list: dropping it back where it lay gives the candidate's board again, so
// the new stage is solved in at most one move more, and its first move is
// mostly that one alone. Nothing when no column top comes off leaving a
// stable board.
std::optional<Sketch> one_more_taken(const Sketch& from, Rng& rng);

// Random play: random pieces dropped in random columns through the play
// engine make the board, and a random list of `pieces` follows; for chain
// and clear goals. Nothing when the board came out empty.
std::optional<Sketch> random_play(const Goal& goal, int pieces, Rng& rng);

// How tall a column of a built board may be: the middle column stays low
// enough that a piece can always be released.
inline constexpr int tallest_middle = 6, tallest_side = 7;
int column_room(int x);
// A cell under a figure: mostly diamonds, which settle a board, and some
// atoms as decoys.
PieceCode filler_piece(Rng& rng);

// An atom of the game, drawn with the weights of the atoms that pair most.
PieceCode random_atom(Rng& rng);

// A small change: a board cell becomes another piece, a decoy piece joins
// the falling list (while it is shorter than longest_list), or two
// neighbours in the list change places.
Sketch mutate(const Sketch& s, std::size_t longest_list, Rng& rng);

}  // namespace pirukan::generator
