#pragma once
// "今日の問題.dat" in the player's own folder: the days whose puzzle of the
// day the player has cleared, one "YYYY-MM-DD" a line after the format's
// version, oldest first.
#include <filesystem>
#include <vector>

#include "platform/calendar_day.h"

namespace pirukan {

inline constexpr const char* daily_clears_file_name = "今日の問題.dat";

struct DailyClears {
  std::vector<CalendarDay> days;  // sorted, each once

  bool has(CalendarDay d) const;
  void add(CalendarDay d);
  friend bool operator==(const DailyClears&, const DailyClears&) = default;
};

// A missing file holds no days. Throws DataFileError naming the file and
// the line.
DailyClears read_daily_clears(const std::filesystem::path& file);
// Whole, through write_data_file; throws DataFileError.
void write_daily_clears(const std::filesystem::path& file, const DailyClears& clears);

}  // namespace pirukan
