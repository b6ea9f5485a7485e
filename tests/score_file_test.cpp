// The score file: its exact format, a round trip, damaged files, and its
// write at a confirmed quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/temp_folder.h"
#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "datafiles/score_file.h"
#include "game/main_window.h"
#include "recording_window_system.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder; file_bytes reads the score file's raw bytes,
// write_utf8 stores text after conversion to code page 932, and reset_lines builds n records of
// score 0 and a ten-hyphen name, each ended by CR LF.
class ScoreFolder : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  const fs::path& dir = folder.path();
  std::string file_bytes() {
    std::ifstream in(dir / score_file_name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write_utf8(const std::string& text) {
    std::ofstream(dir / score_file_name, std::ios::binary) << *cp932::from_utf8(text);
  }
  std::string reset_lines(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "0,\"----------\"\r\n";
    return t;
  }
};

TEST_F(ScoreFolder, ResetTableIsFiftyIdenticalLines) {
  // Fifty records: two halves of five sets of five places, 2·5·5.
  write_ranking(dir, RankingTable{});
  EXPECT_EQ(file_bytes(), reset_lines(50));
  // The shipped file is a reset table.
  std::ifstream shipped(fs::path(PIRUKAN_SOURCE_DIR) / "データ" / score_file_name, std::ios::binary);
  std::ostringstream s;
  s << shipped.rdbuf();
  EXPECT_EQ(s.str(), reset_lines(50));
}

TEST_F(ScoreFolder, RoundTripKeepsOrderCommasAndCp932Names) {
  RankingTable t;
  t.list(0, 0)[0] = {"a,b", 123};
  t.list(0, 4)[4] = {"名無しの権兵衛", 2147483647};
  t.list(1, 0)[0] = {" ～① ", -5};
  t.list(1, 4)[4] = {"", 7};
  write_ranking(dir, t);
  const std::string bytes = *cp932::to_utf8(file_bytes());
  EXPECT_EQ(bytes.substr(0, 11), "123,\"a,b\"\r\n");
  // Line 26 opens the time-match lists, line 25 closes the endless ones.
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  // getline splits at LF only, so each line keeps its CR. Records run half, then set, then place:
  // list(0, 4)[4] is 4·5+4 = 24, list(1, 0)[0] is 25 and list(1, 4)[4] is 49.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 50u);
  EXPECT_EQ(lines[24], "2147483647,\"名無しの権兵衛\"\r");
  EXPECT_EQ(lines[25], "-5,\" ～① \"\r");
  EXPECT_EQ(lines[49], "7,\"\"\r");
  EXPECT_EQ(read_ranking(dir), t);
}

TEST_F(ScoreFolder, DamagedFilesNameTheFileAndTheLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  };
  const std::string good49 = reset_lines(49);
  for (const Case& c : std::initializer_list<Case>{
           {"49 records", good49, "50 行目"},
           {"a record without its name", good49 + "0", "50 行目"},
           {"a score that is not a number", reset_lines(3) + "many,\"x\"\r\n" + reset_lines(46),
            "4 行目"},
           {"a score beyond 32 bits", reset_lines(9) + "2147483648,\"x\"\r\n" + reset_lines(40),
            "10 行目"},
       }) {
    write_utf8(c.text);
    try {
      read_ranking(dir);
      ADD_FAILURE() << c.what << " loaded";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(score_file_name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // A missing file is an error as well.
  fs::remove(dir / score_file_name);
  EXPECT_THROW(read_ranking(dir), DataFileError);
}

TEST_F(ScoreFolder, ANameWithAQuoteIsNeverWrittenHalf) {
  write_ranking(dir, RankingTable{});
  RankingTable t;
  t.list(1, 2)[3].name = "a\"b";
  EXPECT_THROW(write_ranking(dir, t), DataFileError);
  // The failed write left the earlier reset file as it was, byte for byte.
  EXPECT_EQ(file_bytes(), reset_lines(50));
}

class QuitWrites : public ScoreFolder {
 protected:
  設定 settings;
  testing::RecordingWindowSystem ws;
  void SetUp() override {
    ScoreFolder::SetUp();
    // Copies every shipped data file so the game's load finds its files.
    for (const auto& f : fs::directory_iterator(fs::path(PIRUKAN_SOURCE_DIR) / "データ"))
      fs::copy_file(f.path(), dir / f.path().filename());
  }
};

TEST_F(QuitWrites, TheTableOnlyAtAConfirmedQuit) {
  メイン game(settings, ws, dir);
  game.load();
  game.ranking_table.list(0, 1)[0] = {"Ann", 42};
  // Declining the quit question writes nothing; only the confirmed quit stores the table and ends
  // the program.
  ws.answers = {Answer::no};
  game.終了();
  EXPECT_EQ(file_bytes(), reset_lines(50));
  ws.answers = {Answer::yes};
  game.終了();
  EXPECT_TRUE(ws.ended);
  EXPECT_EQ(read_ranking(dir).list(0, 1)[0], (RankingEntry{"Ann", 42}));
}

TEST_F(QuitWrites, AFailedWriteIsReportedAndNoGoesOn) {
  メイン game(settings, ws, dir);
  game.load();
  // A folder in the file's place: the new file cannot replace it.
  fs::remove(dir / score_file_name);
  // A folder with content sits at the file's path, so writing the file there fails.
  fs::create_directories(dir / score_file_name / "in the way");
  // Yes confirms the quit; No answers the second box, the report of the failed write, so the game
  // keeps running.
  ws.answers = {Answer::yes, Answer::no};
  game.終了();
  ASSERT_EQ(ws.boxes.size(), 2u);
  EXPECT_NE(ws.boxes[1].text.find("スコア.dat を保存できません"), std::string::npos) << ws.boxes[1].text;
  EXPECT_EQ(ws.boxes[1].text.find("設定.dat"), std::string::npos) << "the settings file was saved";
  EXPECT_FALSE(ws.ended);
  EXPECT_FALSE(game.ended);
  // Nothing is left behind beside the files.
  std::vector<std::string> names;
  // Stage files have all-digit stems and are skipped; the rest must be exactly the three data
  // files, so no temporary file remains.
  for (const auto& f : fs::directory_iterator(dir))
    if (f.path().stem().string().find_first_not_of("0123456789") != std::string::npos)  // not a stage
      names.push_back(f.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"スコア.dat", "原子.dat", "設定.dat"}));
}

}  // namespace
}  // namespace pirukan
