// Editing by clicks and letter keys. A column and the falling list grow
// only at their end and shrink only from it, so no gap can arise and the
// stored heights always match the labels.
#include "board/atoms.h"
#include "editor/editor_window.h"

namespace pirukan {
namespace {
// The top cell of the middle column stays empty: a full column 3 ends a game.
bool editable(int x, int y) { return y <= (x == 3 ? rows - 1 : rows); }

}  // namespace

void ステージエディタ::click(int index) {
  if (index < 0 || index >= editor_label_count) return;
  if (index < first_slot) click_cell(index);
  else click_slot(index);
  note_edit();
}

void ステージエディタ::click_cell(int i) {
  const int x = cell_x(i), y = cell_y(i);
  if (!editable(x, y)) {
    selected_cell = no_selection;
    return;
  }
  int& h = next_free_row[x];
  h = click_stack(i, y, h - 1) + 1;
}

void ステージエディタ::click_slot(int index) {
  falling_count = click_stack(index, index - first_slot + 1, falling_count);
}

int ステージエディタ::click_stack(int index, int place, int count) {
  if (place > count + 1) {
    selected_cell = no_selection;
    return count;
  }
  if (place == count + 1) {
    set_label(index, "H");
    selected_cell = index;
    return count + 1;
  }
  if (Label1[index].text == diamond && place == count) {
    set_label(index, "");
    selected_cell = no_selection;
    return count - 1;
  }
  selected_cell = index;
  cycle(index);
  return count;
}

void ステージエディタ::cycle(int index) {
  for (std::size_t s = 0; s < atom_cycle.size(); ++s)
    if (Label1[index].text == atom_cycle[s]) {
      set_label(index, atom_cycle[(s + 1) % atom_cycle.size()]);
      return;
    }
}

void ステージエディタ::key_down(int key) {
  const std::string_view symbol = letter_symbol(key);
  if (selected_cell == no_selection || symbol.empty()) return;
  set_label(selected_cell, symbol);
  note_edit();
}

void ステージエディタ::set_label(int index, std::string_view symbol) {
  Label1[index].text = symbol;
  Label1[index].colour = atom_colours[原子数字変換(symbol)];
}

}  // namespace pirukan
