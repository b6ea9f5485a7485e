/*
 * Tests the stage file. Its lines are: a comment, a drop text, five column heights, and one line
 * of five cells per row, top row first. A goal line of type, count and target follows, then one
 * falling piece per line. The game and editor readers share one set of limits, except that the
 * editor takes fewer pieces. Every refusal names the file, the line and the field. The writer
 * reproduces a shipped file byte for byte, and refuses whatever a reader would not take back while
 * leaving the old file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "temp_folder.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

// The eight-line example: an H in column 1, an H under an O in column 3, a
// clear-the-board goal and the pieces H then O.
const std::string eight_lines =
    "\"最短2手、ヒント：例\"\r\n"
    "\"落ちる物：H、O\"\r\n"
    "2,1,3,1,1\r\n"
    "\"\",\"\",\"O\",\"\",\"\"\r\n"
    "\"H\",\"\",\"H\",\"\",\"\"\r\n"
    "1,2,0\r\n"
    "\"H\"\r\n"
    "\"O\"\r\n";

// Reads the whole file as raw bytes, so comparisons see the CP932 encoding and CR LF ends exactly.
std::string bytes_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// write_raw writes UTF-8 text as CP932 to the numbered stage's path in a fresh temporary folder.
class StageFiles : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  const fs::path& dir = folder.path();
  void write_raw(int stage, const std::string& utf8) {
    std::ofstream(stage_file_path(dir, stage), std::ios::binary) << *cp932::from_utf8(utf8);
  }
};

// Each height is one above its column's top piece: column 3 holds H at row 1 and O at row 2, so
// its height is 3. Exactly three cells are filled, and the editor's reader gives the same record.
TEST_F(StageFiles, TheEightLineExample) {
  write_raw(5, eight_lines);
  const StageRecord r = read_stage_for_game(dir, 5);
  EXPECT_EQ(r.stage_comment, "最短2手、ヒント：例");
  EXPECT_EQ(r.stage_drop_text, "落ちる物：H、O");
  EXPECT_EQ(r.next_free_row, (std::array<int, 5>{2, 1, 3, 1, 1}));
  EXPECT_EQ(r.board[cell_index(1, 1)], "H");
  EXPECT_EQ(r.board[cell_index(3, 1)], "H");
  EXPECT_EQ(r.board[cell_index(3, 2)], "O");
  int occupied = 0;
  for (const std::string& c : r.board) occupied += !c.empty();
  EXPECT_EQ(occupied, 3);
  EXPECT_EQ(r.goal_type, GoalType::clear);
  EXPECT_EQ(r.goal_target, 0);
  EXPECT_EQ(r.falling_list, (std::vector<std::string>{"H", "O"}));
  EXPECT_EQ(read_stage_for_editor(dir, 5), r);
}

// One readable file and what the reader must find in it: the tallest column, the falling count,
// and the goal type and target.
struct Shape {
  const char* what;
  std::string text;
  int tallest, count, goal_type, goal_target;
};

// Alternates H and O, one quoted piece per CR LF line, so list_of(3) gives H, O, H.
std::string list_of(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i % 2 ? "\"O\"\r\n" : "\"H\"\r\n";
  return s;
}

TEST_F(StageFiles, ReadsEveryShape) {
  // Column 3 has height 9, so it holds eight pieces and eight row lines follow, from row 8 down to
  // row 1. Odd rows hold C and even rows hold ◇.
  const std::string eight_high = [] {
    std::string s = "\"c\"\r\n\"d\"\r\n1,1,9,1,1\r\n";
    for (int y = 8; y >= 1; --y) s += "\"\",\"\",\"" + std::string(y % 2 ? "C" : "◇") + "\",\"\",\"\"\r\n";
    return s + "2,0,3\r\n";
  }();
  // With every height at 1 there are no row lines, so the fourth line is the goal line. The last
  // shape shows that LF line ends and bare symbols are read too.
  const Shape shapes[] = {
      {"empty board: line 4 is the goal line", "\"c\"\r\n\"落ちる物：\"\r\n1,1,1,1,1\r\n3,4,12\r\n" + list_of(4), 0, 4, 3, 12},
      {"an 8-high column has 8 rows, row 8 first", eight_high, 8, 0, 2, 3},
      {"no falling pieces", "\"c\"\r\n\"落ちる物：\"\r\n1,1,1,1,1\r\n1,0,0\r\n", 0, 0, 1, 0},
      {"two falling pieces", "\"c\"\r\n\"d\"\r\n1,1,1,1,1\r\n1,2,0\r\n" + list_of(2), 0, 2, 1, 0},
      {"24 falling pieces", "\"c\"\r\n\"d\"\r\n1,1,1,1,1\r\n1,24,0\r\n" + list_of(24), 0, 24, 1, 0},
      {"LF line ends and unquoted symbols", "c\nd\n1,2,1,1,1\n,H,,,\n2,1,7\nO\n", 1, 1, 2, 7},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.what);
    write_raw(1, s.text);
    const StageRecord r = read_stage_for_game(dir, 1);
    // tallest is the highest height minus one: heights 1,2,1,1,1 give 1, a 9 gives 8, and all ones
    // give 0.
    EXPECT_EQ(r.tallest(), s.tallest);
    EXPECT_EQ(r.falling_count(), s.count);
    EXPECT_EQ(int(r.goal_type), s.goal_type);
    EXPECT_EQ(r.goal_target, s.goal_target);
  }
  write_raw(1, eight_high);
  const StageRecord r = read_stage_for_game(dir, 1);
  // Row 8 comes from the first row line and row 1 from the last.
  EXPECT_EQ(r.board[cell_index(3, 8)], "◇");
  EXPECT_EQ(r.board[cell_index(3, 1)], "C");
}

TEST_F(StageFiles, DamagedFilesNameTheFileTheLineAndTheField) {
  struct Damage {
    const char* what;
    std::string text;
    std::string line, field;
  };
  const std::string head = "\"c\"\r\n\"d\"\r\n";
  const Damage damages[] = {
      {"ends after the heights", head + "2,1,1,1,1\r\n", "4 行目", "1 段目・1 列目の記号"},
      {"a height of 0", head + "2,0,1,1,1\r\n", "3 行目", "2 列目の高さ"},
      {"a height of 10 would index past the board", head + "1,1,10,1,1\r\n", "3 行目", "3 列目の高さ"},
      {"a height that is not a number", head + "1,1,1,x,1\r\n", "3 行目", "4 列目の高さ"},
      {"no goal line", head + "1,1,1,1,1\r\n", "4 行目", "ノルマの種類"},
      {"a goal type above a byte", head + "1,1,1,1,1\r\n256,0,0\r\n", "4 行目", "ノルマの種類"},
      {"a negative count", head + "1,1,1,1,1\r\n1,-1,0\r\n", "4 行目", "落ちる物の数"},
      {"25 pieces would run past the pool", head + "1,1,1,1,1\r\n1,25,0\r\n" + list_of(25), "4 行目", "24 個まで"},
      {"the list ends early", head + "1,1,1,1,1\r\n1,3,0\r\n\"H\"\r\n\"O\"\r\n", "7 行目", "3 番目に落ちる物"},
      {"an unclosed quote", head + "1,1,1,1,1\r\n1,1,0\r\n\"H\r\n", "5 行目", "閉じる"},
      {"only a comment", "\"c\"\r\n", "2 行目", "落ちる物の表示"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    write_raw(12, d.text);
    try {
      read_stage_for_game(dir, 12);
      ADD_FAILURE() << "read";
    } catch (const DataFileError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("12.dat"), std::string::npos) << m;
      EXPECT_NE(m.find(d.line), std::string::npos) << m;
      EXPECT_NE(m.find(d.field), std::string::npos) << m;
    }
  }
  // A stage number with no file is also refused, and the message names 13.dat.
  try {
    read_stage_for_game(dir, 13);
    ADD_FAILURE() << "a missing file read";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("13.dat"), std::string::npos) << e.what();
  }
}

// The game's reader takes 21 pieces, while the editor's reader refuses them.
TEST_F(StageFiles, TheEditorTakesAtMostTwentyPieces) {
  write_raw(31, "\"c\"\r\n\"d\"\r\n1,1,1,1,1\r\n1,21,0\r\n" + list_of(21));
  EXPECT_EQ(read_stage_for_game(dir, 31).falling_count(), 21);
  EXPECT_THROW(read_stage_for_editor(dir, 31), DataFileError);
}

// A record read by the editor and written as stage 32 gives the same bytes as the file it came
// from, and leaves no .tmp behind. An empty record is written with all heights at 1, a goal line
// of 0,0,0, and no row or piece lines.
TEST_F(StageFiles, WriterRoundTripsByteForByte) {
  write_raw(2, eight_lines);
  const std::string shipped = bytes_of(stage_file_path(dir, 2));
  const StageRecord r = read_stage_for_editor(dir, 2);
  write_stage(dir, 32, r);
  EXPECT_EQ(bytes_of(stage_file_path(dir, 32)), shipped);
  EXPECT_EQ(read_stage_for_game(dir, 32), r);
  EXPECT_FALSE(fs::exists(stage_file_path(dir, 32).string() + ".tmp"));

  StageRecord empty;
  empty.stage_comment = "最短○手、ヒント：（ここにヒントを書いて下さい。）";
  empty.stage_drop_text = drop_text_for({});
  write_stage(dir, 33, empty);
  EXPECT_EQ(bytes_of(stage_file_path(dir, 33)),
            *cp932::from_utf8("\"" + empty.stage_comment + "\"\r\n\"落ちる物：\"\r\n1,1,1,1,1\r\n0,0,0\r\n"));
  EXPECT_EQ(read_stage_for_editor(dir, 33), empty);
}

// The writer refuses a comment holding a double quote, a height of 10 and 25 falling pieces, and
// creates no file for any of them.
TEST_F(StageFiles, WriterRefusesWhatNoReaderWouldTakeBack) {
  StageRecord r;
  r.stage_comment = "a \"quoted\" hint";
  EXPECT_THROW(write_stage(dir, 31, r), DataFileError);
  r = {};
  r.next_free_row[2] = 10;
  EXPECT_THROW(write_stage(dir, 31, r), DataFileError);
  r = {};
  r.falling_list.assign(25, "H");
  EXPECT_THROW(write_stage(dir, 31, r), DataFileError);
  EXPECT_FALSE(fs::exists(stage_file_path(dir, 31)));
}

// One set of limits for every reader and the writer: what the writer
// makes, every reader takes back, and what a reader refuses is never
// written (the old file stays).
TEST_F(StageFiles, LimitsHoldForEveryReaderAndTheWriter) {
  // Gives n copies of あ, so a length is counted in characters rather than bytes.
  const auto text_of = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "あ";
    return s;
  };
  const std::string head = "\"c\"\r\n\"d\"\r\n1,1,1,1,1\r\n";
  struct Case {
    const char* what;
    std::string file;  // as it lies in the folder
    bool readable;
    std::string field;  // named when it is refused
  };
  // One piece this long breaks the limit for a single symbol. Twenty of them are instead refused
  // with the file's size limit in KB.
  const std::string long_piece = "\"" + std::string(30000, 'H') + "\"\r\n";
  std::string twenty_long;
  for (int i = 0; i < 20; ++i) twenty_long += long_piece;
  // Limits at exactly longest_stage_text and longest_piece_symbol are taken, and one character
  // more is refused. A file padded with stage_file_size_limit spaces after a valid list is refused
  // for its size.
  const Case cases[] = {
      {"a hint of the longest length", "\"" + text_of(longest_stage_text) + "\"\r\n\"d\"\r\n1,1,1,1,1\r\n1,0,0\r\n", true, ""},
      {"a hint one character longer", "\"" + text_of(longest_stage_text + 1) + "\"\r\n\"d\"\r\n1,1,1,1,1\r\n1,0,0\r\n", false, "ヒント"},
      {"a drop text too long", "\"c\"\r\n\"" + text_of(longest_stage_text + 1) + "\"\r\n1,1,1,1,1\r\n1,0,0\r\n", false, "落ちる物の表示"},
      {"twenty pieces of 30,000 characters", head + "1,20,0\r\n" + twenty_long, false, "KB まで"},
      {"a piece of 30,000 characters", head + "1,1,0\r\n" + long_piece, false, "1 番目に落ちる物"},
      {"a cell of 30,000 characters", "\"c\"\r\n\"d\"\r\n2,1,1,1,1\r\n\"" + std::string(30000, 'C') + "\",\"\",\"\",\"\",\"\"\r\n1,0,0\r\n", false, "1 段目・1 列目の記号"},
      {"a piece of the longest symbol", head + "1,1,0\r\n\"" + std::string(longest_piece_symbol, 'H') + "\"\r\n", true, ""},
      {"a file past the byte limit, after the list", head + "1,0,0\r\n" + std::string(stage_file_size_limit, ' '), false, "KB まで"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_raw(34, c.file);
    // Each file is read with both the game's and the editor's piece limits. What is read must be
    // written as stage 35 and read back equal. What is refused must name the field and 34.dat.
    for (int most : {most_falling_for_game, most_falling_for_editor}) {
      try {
        const StageRecord r = read_stage_file(stage_file_path(dir, 34), most);
        EXPECT_TRUE(c.readable);
        write_stage(dir, 35, r);
        EXPECT_EQ(read_stage_for_game(dir, 35), r);
      } catch (const DataFileError& e) {
        EXPECT_FALSE(c.readable) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("34.dat"), std::string::npos) << e.what();
      }
    }
  }

  // The writer refuses the same, and the old file stays whole.
  write_raw(36, eight_lines);
  const std::string old = bytes_of(stage_file_path(dir, 36));
  // The writer is given three excesses: a comment one character too long, twenty pieces of 30000
  // characters, and a cell one character past longest_piece_symbol. That cell's column height is
  // raised to 2 so the cell lies inside the column. Each save throws, and 36.dat keeps its old
  // bytes.
  StageRecord r;
  r.stage_comment = text_of(longest_stage_text + 1);
  EXPECT_THROW(write_stage(dir, 36, r), DataFileError);
  r = {};
  r.falling_list.assign(20, std::string(30000, 'H'));
  r.stage_drop_text = drop_text_for(r.falling_list);
  EXPECT_THROW(write_stage(dir, 36, r), DataFileError);
  r = {};
  r.board[cell_index(2, 1)] = std::string(longest_piece_symbol + 1, 'C');
  r.next_free_row[1] = 2;
  EXPECT_THROW(write_stage(dir, 36, r), DataFileError);
  EXPECT_EQ(bytes_of(stage_file_path(dir, 36)), old);
}

// The symbols are joined with 、 after the prefix; an empty list leaves the prefix alone.
TEST(StageDropText, JoinsTheSymbols) {
  EXPECT_EQ(drop_text_for({"H", "O", "C"}), "落ちる物：H、O、C");
  EXPECT_EQ(drop_text_for({}), "落ちる物：");
}

}  // namespace
}  // namespace pirukan
