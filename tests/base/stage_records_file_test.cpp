// The player's stage records on disk, and the least moves a hint states.
#include <gtest/gtest.h>

#include <fstream>

#include "datafiles/field_reader.h"
#include "datafiles/stage_records_file.h"
#include "temp_folder.h"

namespace pirukan {
namespace {

TEST(StageRecords, ClearsKeepTheBestOfEachFigure) {
  StageRecords r;
  r.cleared(5, 7, 6, false);  // more moves than promised: one star
  EXPECT_EQ(r.stages[5], (StageBest{true, 7, 1}));
  r.cleared(5, 6, 6, true);   // the least moves, helped: two
  EXPECT_EQ(r.stages[5], (StageBest{true, 6, 2}));
  r.cleared(5, 9, 6, false);  // a worse clear takes nothing away
  EXPECT_EQ(r.stages[5], (StageBest{true, 6, 2}));
  r.cleared(5, 6, 6, false);
  EXPECT_EQ(r.stages[5].stars, 3);
  r.cleared(39, 2, std::nullopt, false);  // a hint that does not say: cleared only
  EXPECT_EQ(r.stages[39], (StageBest{true, 2, 1}));
}

TEST(StageRecords, WrittenAndReadBackAMissingFileHoldsNone) {
  testing::TempFolder dir;
  const auto file = dir.path() / stage_records_file_name;
  EXPECT_EQ(read_stage_records(file), StageRecords{});
  StageRecords r;
  r.cleared(1, 1, 1, false);
  r.cleared(30, 12, 10, true);
  write_stage_records(file, r);
  EXPECT_EQ(read_stage_records(file), r);
}

TEST(StageRecords, ABadFileIsRefusedNamingItsLine) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"2\r\n", "版"},
      {"1\r\n1,1,4\r\n", "ステージ1の星"},
      {"1\r\n1,1,3\r\n0,100,0\r\n", "ステージ2の手数"},
      {"1\r\n1,1,3\r\n", "ステージ2のクリア"},  // cut short
  };
  testing::TempFolder dir;
  const auto file = dir.path() / stage_records_file_name;
  for (const auto& c : cases) {
    std::ofstream(file, std::ios::binary) << c.text;
    try {
      read_stage_records(file);
      ADD_FAILURE() << c.text;
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

TEST(StageRecords, TheLeastMovesAHintStates) {
  EXPECT_EQ(least_moves_of("最短7手、ヒント：水"), 7);
  EXPECT_EQ(least_moves_of("最短12手"), 12);
  for (const char* none : {"", "最短○手、ヒント", "ヒント：最短3手", "最短手", "最短3"})
    EXPECT_EQ(least_moves_of(none), std::nullopt) << none;
}

}  // namespace
}  // namespace pirukan
