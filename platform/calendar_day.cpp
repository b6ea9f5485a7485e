/*
 * Converts calendar days between their ISO "YYYY-MM-DD" text and a checked CalendarDay, and writes
 * a day in the game's Japanese form.
 */
#include "platform/calendar_day.h"

#include <cstdio>

namespace pirukan {
namespace {
int days_in_month(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian leap rule: 2024 and 2000 are leap years, 1900 is not, so February of 1900 keeps 28
  // days.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// The digits of text[from, from + n) as a number; -1 when any is not a digit.
int digits(std::string_view text, std::size_t from, std::size_t n) {
  int v = 0;
  for (std::size_t i = from; i < from + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    v = 10 * v + (text[i] - '0');
  }
  return v;
}
}  // namespace

std::string iso_text(CalendarDay d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::optional<CalendarDay> parse_iso_day(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // A non-digit makes its field -1, which the range checks below refuse; they also refuse a year
  // of 0, and "2027-02-30" because February 2027 has 28 days.
  const CalendarDay d{digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2)};
  if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > days_in_month(d.year, d.month))
    return std::nullopt;
  return d;
}

std::string japanese_text(CalendarDay d) {
  return std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日";
}

}  // namespace pirukan
