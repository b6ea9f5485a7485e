#include "board/board.h"

#include "board/atoms.h"

namespace pirukan {
namespace {
const std::string empty_text;
constexpr int label_width = 615;
constexpr int label_height = 735;
}  // namespace

Board::Board() {
  for (int i = 0; i < label_count; ++i) {
    Label& l = Label1[i];
    l.font = {"ＭＳ Ｐゴシック", 36};
    l.align = Align::centre;
    if (i < 40) l.place = cell_place(cell_x(i), cell_y(i));
  }
  Label1[next_atom].place = {6000, 840, label_width, label_height};
  Label1[second_next_atom].place = {6720, 840, label_width, label_height};
  Label1[falling_atom].place = {6000, 840, label_width, label_height};
  Label1[falling_atom].background = window_grey;
}

Rect Board::cell_place(int x, int y) {
  return {720 * x, 6720 - 720 * y, label_width, label_height};
}

const std::string& Board::記号取得(int x, int y) const {
  if (!on_board(x, y)) return empty_text;
  return Label1[cell_index(x, y)].text;
}

int Board::数字取得(int x, int y) const { return 原子数字変換(記号取得(x, y)); }

int Board::番号取得(int x, int y) const { return prime_code(記号取得(x, y)); }

void Board::set(int index, std::string_view symbol) {
  Label1[index].text = symbol;
  recolour_cell(index);
}

void Board::recolour_cell(int index) {
  Label1[index].colour = atom_colours[原子数字変換(Label1[index].text)];
}

void Board::recolour_all() {
  for (int i = 0; i < label_count; ++i) recolour_cell(i);
}

}  // namespace pirukan
