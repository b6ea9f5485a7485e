#pragma once
// The search's limits as the command-line programs take them (--limit,
// --memory, --diamonds), read by the same rules in pirukan-solve and
// pirukan-stagegen. Each throws BadOption (platform/option_values.h) for a
// value out of its range.
#include <cstddef>
#include <string_view>

namespace pirukan::solve {

// Beyond these a number would not fit the search's counters (and means no
// limit anyway): about four months, a tebibyte, more diamonds than the
// beaker's 40 cells hold.
inline constexpr double most_seconds = 1e7;
inline constexpr double most_mebibytes = 1 << 20;
inline constexpr int most_diamonds = 40;

// Seconds above 0, at most most_seconds.
double seconds_limit(std::string_view option, std::string_view text);
// Mebibytes above 0, at most most_mebibytes, as bytes.
std::size_t memory_limit(std::string_view option, std::string_view text);
// 0 to most_diamonds.
int diamonds_limit(std::string_view option, std::string_view text);

}  // namespace pirukan::solve
