/*
 * Keeps the cleared days as a sorted vector without duplicates, stored as a version number
 * followed by one ISO day per field. Reading goes through add; writing emits the vector in its
 * order.
 */
#include "datafiles/daily_clears_file.h"

#include <algorithm>
#include <string>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"

namespace pirukan {
namespace {
constexpr int format = 1;
}  // namespace

bool DailyClears::has(CalendarDay d) const { return std::binary_search(days.begin(), days.end(), d); }

void DailyClears::add(CalendarDay d) {
  const auto at = std::lower_bound(days.begin(), days.end(), d);
  // An equal day already at the insertion point is left alone, so a day repeated in the file is
  // kept once.
  if (at == days.end() || *at != d) days.insert(at, d);
}

DailyClears read_daily_clears(const std::filesystem::path& file) {
  DailyClears clears;
  std::error_code ec;
  // symlink_status makes a dangling link count as present, so open reports it instead of it
  // reading as no days.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return clears;
  FieldReader in = FieldReader::open(file);
  if (in.integer("版") != format) in.fail("この版の記録ではありません。");
  while (!in.at_end()) {
    const std::string text = in.text("日付");
    const std::optional<CalendarDay> day = parse_iso_day(text);
    if (!day) in.fail("「" + text + "」は日付（例：2027-01-09）ではありません。");
    clears.add(*day);
  }
  return clears;
}

void write_daily_clears(const std::filesystem::path& file, const DailyClears& clears) {
  std::vector<std::string> lines{std::to_string(format)};
  for (CalendarDay d : clears.days) lines.push_back(iso_text(d));
  write_data_file(file, lines);
}

}  // namespace pirukan
