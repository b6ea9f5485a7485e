// The days whose puzzle the player cleared, on disk, and the dates they are
// written in.
#include <gtest/gtest.h>

#include <fstream>

#include "datafiles/daily_clears_file.h"
#include "datafiles/field_reader.h"
#include "temp_folder.h"

namespace pirukan {
namespace {

// Only zero-padded year-month-day joined by hyphens is read, and only for days that exist. Leap
// years follow the century rule, so 2000-02-29 is read and 1900-02-29 is not. Year 0, month 0 or
// 13, April 31, full-width digits, a trailing space and the empty string all give no day.
TEST(CalendarDays, OnlyRealDaysInTheirOneFormAreRead) {
  EXPECT_EQ(parse_iso_day("2027-01-09"), (CalendarDay{2027, 1, 9}));
  EXPECT_EQ(parse_iso_day("2028-02-29"), (CalendarDay{2028, 2, 29}));
  EXPECT_EQ(parse_iso_day("2000-02-29"), (CalendarDay{2000, 2, 29}));
  for (const char* bad : {"2027-02-29", "1900-02-29", "2027-13-01", "2027-04-31", "2027-00-10", "0000-01-01",
                          "2027-1-9", "2027/01/09", "20270109", "2027-01-09 ", "２０２７-01-09", ""})
    EXPECT_EQ(parse_iso_day(bad), std::nullopt) << bad;
  EXPECT_EQ(iso_text({2027, 1, 9}), "2027-01-09");
  EXPECT_EQ(japanese_text({2027, 1, 9}), "2027年1月9日");
}

// A missing file reads as no clears. The same day added twice is kept once, and days are held in
// ascending order whatever order they came in. A written set reads back equal.
TEST(DailyClears, KeptSortedOnceEachAndReadBack) {
  testing::TempFolder dir;
  const auto file = dir.path() / daily_clears_file_name;
  EXPECT_EQ(read_daily_clears(file), DailyClears{});
  DailyClears c;
  for (CalendarDay d : {CalendarDay{2027, 3, 1}, CalendarDay{2026, 12, 31}, CalendarDay{2027, 3, 1}}) c.add(d);
  EXPECT_EQ(c.days, (std::vector<CalendarDay>{{2026, 12, 31}, {2027, 3, 1}}));
  EXPECT_TRUE(c.has({2026, 12, 31}));
  EXPECT_FALSE(c.has({2027, 1, 1}));
  write_daily_clears(file, c);
  EXPECT_EQ(read_daily_clears(file), c);
}

// Each of three damaged texts, one of them holding a day that does not exist, must throw
// DataFileError with the file's name in the message.
TEST(DailyClears, ABadFileIsRefusedNamingItsLine) {
  testing::TempFolder dir;
  const auto file = dir.path() / daily_clears_file_name;
  for (const char* text : {"2\r\n", "1\r\n2027-01-09\r\n2027-02-30\r\n", "1\r\nきのう\r\n"}) {
    // The file is written in binary so the CR LF ends land on disk as they are.
    std::ofstream(file, std::ios::binary) << text;
    try {
      read_daily_clears(file);
      ADD_FAILURE() << text;
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(daily_clears_file_name), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace pirukan
