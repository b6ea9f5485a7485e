#pragma once
// A day of the calendar, as the puzzle of the day is made for one and the
// player's clears of those puzzles are kept: written "YYYY-MM-DD" in files
// and in the driver's scripts.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace pirukan {

struct CalendarDay {
  int year = 2000, month = 1, day = 1;
  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

std::string iso_text(CalendarDay d);  // "2027-01-09"
// Only a real day from the year 1 to 9999 in exactly that form.
std::optional<CalendarDay> parse_iso_day(std::string_view text);
// As the game says it: "2027年1月9日".
std::string japanese_text(CalendarDay d);

}  // namespace pirukan
