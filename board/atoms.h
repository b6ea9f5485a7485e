#pragma once
// The pieces that can lie in a cell: the seven atoms and the two forms of
// carbon that count as no atom. One row each, read by the searches, the
// debug keys, the headless driver and the stage editor's palette.
#include <array>
#include <string_view>

namespace pirukan {

// The atom numbers: colours and the searches are indexed by them.
namespace atom {
inline constexpr int H = 1, C = 2, O = 3, N = 4, S = 5, Cl = 6, F = 7;
}

struct Piece {
  std::string_view symbol;
  int number;  // the atom number; 0 for a piece that is no atom
  // A prime per atom, so that a product of codes names a multiset of atoms;
  // 0 for no atom, so a product with an empty cell is 0.
  int prime_code;
  char letter;  // the debug key and the editor's palette key
};

inline constexpr std::string_view diamond = "◇";
inline constexpr std::string_view graphite = "◆";

inline constexpr std::array<Piece, 9> pieces{{
    {"H", atom::H, 2, 'H'},
    {"C", atom::C, 5, 'C'},
    {"O", atom::O, 3, 'O'},
    {"N", atom::N, 7, 'N'},
    {"S", atom::S, 11, 'S'},
    {"Cl", atom::Cl, 13, 'L'},
    {"F", atom::F, 17, 'F'},
    {diamond, 0, 0, 'D'},
    {graphite, 0, 0, 'K'},
}};
inline constexpr int atom_count = 7;  // the first rows of pieces, by number

constexpr bool pieces_are_consistent() {
  for (int i = 0; i < int(pieces.size()); ++i) {
    if (pieces[i].number != (i < atom_count ? i + 1 : 0)) return false;
    for (int j = 0; j < i; ++j)
      if (pieces[j].letter == pieces[i].letter) return false;
  }
  return true;
}
static_assert(pieces_are_consistent(), "atoms in number order, one letter per piece");

// The prime code of atom number n (0 for 0).
constexpr int prime_of(int number) { return number == 0 ? 0 : pieces[number - 1].prime_code; }

// The atom number of an exact, case-sensitive symbol; 0 for anything else.
int 原子数字変換(std::string_view symbol);
int prime_code(std::string_view symbol);
// The letter keys (debug mode in the game, the editor's keys) and the piece
// each stands for; empty for any other key.
std::string_view letter_symbol(int key);

}  // namespace pirukan
