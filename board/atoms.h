#pragma once
// The pieces that can lie in a cell, and the two numberings of the atoms.
#include <string_view>

namespace pirukan {

inline constexpr std::string_view diamond = "◇";
inline constexpr std::string_view graphite = "◆";

// H 1, C 2, O 3, N 4, S 5, Cl 6, F 7, anything else 0 (exact, case-sensitive).
int 原子数字変換(std::string_view symbol);

// H 2, O 3, C 5, N 7, S 11, Cl 13, F 17, anything else 0: a product of codes
// names a multiset of atoms.
int prime_code(std::string_view symbol);
// The letter keys (debug mode in the game, the editor's keys) and the piece
// each stands for; empty for any other key.
std::string_view letter_symbol(int key);

}  // namespace pirukan
