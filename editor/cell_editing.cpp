// Editing by clicks and letter keys. A column and the falling list grow
// only at their end and shrink only from it, so no gap can arise and the
// stored heights always match the labels.
#include <array>

#include "board/atoms.h"
#include "editor/editor_window.h"

namespace pirukan {
namespace {
// The order a click steps a piece through; a click on the last, a diamond,
// at the end of its column or list removes it instead.
constexpr std::array<std::string_view, 9> atom_cycle{"H", "C", "O", "N", "S", "Cl", "F", "◆", "◇"};

// The top cell of the middle column stays empty: a full column 3 ends a game.
bool editable(int x, int y) { return y <= (x == 3 ? rows - 1 : rows); }

}  // namespace

void ステージエディタ::click(int index) {
  if (index < 0 || index >= editor_label_count) return;
  if (index < first_slot) click_cell(index);
  else click_slot(index);
}

void ステージエディタ::click_cell(int i) {
  const int x = cell_x(i), y = cell_y(i);
  int& h = next_free_row[x];
  if (!editable(x, y) || y > h) {
    selected_cell = no_selection;
  } else if (y == h) {
    set_label(i, "H");
    ++h;
    selected_cell = i;
  } else if (Label1[i].text == diamond && y == h - 1) {
    set_label(i, "");
    --h;
    selected_cell = no_selection;
  } else {
    selected_cell = i;
    cycle(i);
  }
}

void ステージエディタ::click_slot(int index) {
  const int k = index - first_slot + 1;
  if (k > falling_count + 1) {
    selected_cell = no_selection;
  } else if (k == falling_count + 1) {
    set_label(index, "H");
    ++falling_count;
    selected_cell = index;
  } else if (Label1[index].text == diamond && k == falling_count) {
    set_label(index, "");
    --falling_count;
    selected_cell = no_selection;
  } else {
    selected_cell = index;
    cycle(index);
  }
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
}

void ステージエディタ::set_label(int index, std::string_view symbol) {
  Label1[index].text = symbol;
  Label1[index].colour = atom_colours[原子数字変換(symbol)];
}

}  // namespace pirukan
