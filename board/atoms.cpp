#include "board/atoms.h"

#include <array>

namespace pirukan {
namespace {
struct Atom {
  std::string_view symbol;
  int number;
  int prime;
};
constexpr std::array<Atom, 7> atoms{{{"H", 1, 2},
                                     {"C", 2, 5},
                                     {"O", 3, 3},
                                     {"N", 4, 7},
                                     {"S", 5, 11},
                                     {"Cl", 6, 13},
                                     {"F", 7, 17}}};
}  // namespace

int 原子数字変換(std::string_view symbol) {
  for (const Atom& a : atoms)
    if (a.symbol == symbol) return a.number;
  return 0;
}

int prime_code(std::string_view symbol) {
  for (const Atom& a : atoms)
    if (a.symbol == symbol) return a.prime;
  return 0;
}

}  // namespace pirukan
