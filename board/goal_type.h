#pragma once
// What a goal asks for. Stage files store it as a number 0..255; any number
// other than these three is a goal that nothing meets.
#include <cstdint>

namespace pirukan {

enum class GoalType : std::uint8_t { none = 0, clear = 1, chain = 2, molecule = 3 };

}  // namespace pirukan
