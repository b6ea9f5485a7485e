/*
 * Scans the pieces table to turn a symbol into its atom number or prime code, or a letter key into
 * its symbol.
 */
#include "board/atoms.h"

namespace pirukan {

int 原子数字変換(std::string_view symbol) {
  for (int n = 1; n <= atom_count; ++n)
    if (pieces[n - 1].symbol == symbol) return n;
  return 0;
}

int prime_code(std::string_view symbol) { return prime_of(原子数字変換(symbol)); }

std::string_view letter_symbol(int key) {
  for (const Piece& p : pieces)
    if (p.letter == key) return p.symbol;
  return {};
}

}  // namespace pirukan
