#pragma once
// The game's one way of making a whole number of a real one: to the nearest,
// halves to the even neighbour (so 0.5 → 0, 1.5 → 2, 2.5 → 2).
#include <cmath>
#include <cstdint>

namespace pirukan {

inline std::int64_t rounded(double x) { return std::llrint(x); }

}  // namespace pirukan
