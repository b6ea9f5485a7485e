#pragma once
// The six colour schemes of the atoms.
#include <array>
#include <string_view>

#include "board/rgb.h"

namespace pirukan {

inline constexpr int colour_scheme_count = 6;

// Index 0 is black (everything that is not an atom); 1..7 follow atom_number.
using AtomColours = std::array<Rgb, 8>;

struct ColourScheme {
  std::string_view caption;  // menu caption
  std::string_view shortcut;
  AtomColours colours;
};

extern const std::array<ColourScheme, colour_scheme_count> colour_schemes;

}  // namespace pirukan
