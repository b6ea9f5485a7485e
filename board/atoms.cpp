#include "board/atoms.h"

#include <array>

namespace pirukan {

int 原子数字変換(std::string_view symbol) {
  // Called for every cell of every pass: decide by length and first byte.
  if (symbol.size() == 2) return symbol == "Cl" ? 6 : 0;
  if (symbol.size() != 1) return 0;
  switch (symbol[0]) {
    case 'H': return 1;
    case 'C': return 2;
    case 'O': return 3;
    case 'N': return 4;
    case 'S': return 5;
    case 'F': return 7;
    default: return 0;
  }
}

int prime_code(std::string_view symbol) {
  static constexpr std::array<int, 8> by_number{0, 2, 5, 3, 7, 11, 13, 17};
  return by_number[原子数字変換(symbol)];
}

std::string_view letter_symbol(int key) {
  switch (key) {
    case 'C': return "C";
    case 'D': return diamond;
    case 'F': return "F";
    case 'H': return "H";
    case 'K': return graphite;
    case 'L': return "Cl";
    case 'N': return "N";
    case 'O': return "O";
    case 'S': return "S";
    default: return {};
  }
}

}  // namespace pirukan
