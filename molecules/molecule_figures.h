#pragma once
// The shapes in which each molecule kind forms, found by trying the real
// searches on small placements of the kind's atoms: the help draws these,
// so its pictures cannot say anything the searches do not do.
#include <vector>

#include "board/board.h"

namespace pirukan {

struct FigureCell {
  int x = 0, y = 0;  // from the figure's left and bottom, from 0
  PieceCode atom = no_piece;
  friend bool operator==(FigureCell, FigureCell) = default;
};

struct Figure {
  int width = 0, height = 0;
  std::vector<FigureCell> cells;  // by y from the top, then x
  friend bool operator==(const Figure&, const Figure&) = default;
};

// Whether the figure, alone on an empty board at its lower left corner,
// makes the first search of a pass (every kind counting) take it as `kind`,
// all its cells and no other.
bool forms(int kind, const Figure& figure);

// Every placement of the kind's atoms, up to a shift, that forms the kind;
// for the kinds whose atoms vary (chloramines, chloromethanes,
// fluorocarbons) every choice of them. Ordered by size, then top row first.
std::vector<Figure> molecule_figures(int kind);

// The figure turned a quarter (t & 4), mirrored left to right (t & 1) and
// top to bottom (t & 2), for t = 0..7, shifted home again.
Figure turned(const Figure& figure, int t);

// What the help shows of a kind.
struct Gallery {
  std::vector<Figure> shown;
  int accepted = 0;  // how many figures form the kind in all
  // Every turn and mirror image of a figure that fits the beaker forms the
  // kind too: then one figure of each such set is shown, otherwise all.
  bool turns_alike = false;
};
Gallery molecule_gallery(int kind);

}  // namespace pirukan
