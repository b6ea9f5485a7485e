/*
 * Tests the text code that carries a stage. Every shipped stage, a full board and an empty stage
 * must survive stage_code and read_stage_code. The reader takes either letter case and skips
 * spaces and line breaks. Changed, cut or dropped characters, wrong marks or versions, and content
 * no writer makes are each refused with a reason. The two stage texts are not carried, so as_coded
 * rebuilds them as the reader does and whole records can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "datafiles/stage_code.h"

namespace pirukan {
namespace {

// What a code carries of a stage: everything but its two texts, which the
// code's reader gives anew.
StageRecord as_coded(StageRecord s) {
  // The comment becomes the fixed coded_stage_comment, and the drop text is rebuilt from the
  // falling list.
  s.stage_comment = coded_stage_comment;
  s.stage_drop_text = drop_text_for(s.falling_list);
  return s;
}

// Column 1 holds one H and column 3 holds an H under an O. next_free_row is one above each
// column's top: 2, 1, 3, 1, 1.
StageRecord small_stage() {
  StageRecord s;
  s.next_free_row = {2, 1, 3, 1, 1};
  s.board[cell_index(1, 1)] = "H";
  s.board[cell_index(3, 1)] = "H";
  s.board[cell_index(3, 2)] = "O";
  s.goal_type = GoalType::clear;
  s.falling_list = {"H", "O"};
  return s;
}

// Returns the StageCodeError message, or the empty string when the code reads without error, so a
// test can check both for refusal and for the reason.
std::string error_of(std::string_view code) {
  try {
    read_stage_code(code);
  } catch (const StageCodeError& e) {
    return e.what();
  }
  return "";
}

// Every stage from first_stage to last_stage in the source data folder is coded and read back, and
// each code starts with stage_code_mark.
TEST(StageCode, EveryShippedStageComesBackExactly) {
  for (int n = first_stage; n <= last_stage; ++n) {
    SCOPED_TRACE("stage " + std::to_string(n));
    const StageRecord stage = read_stage_for_game(PIRUKAN_SOURCE_DIR "/データ", n);
    const std::string code = stage_code(stage);
    EXPECT_TRUE(code.starts_with(stage_code_mark));
    EXPECT_EQ(read_stage_code(code), as_coded(stage));
    // The shipped drop texts follow their lists, as the editor writes them.
    EXPECT_EQ(read_stage_code(code).stage_drop_text, stage.stage_drop_text);
  }
}

// A board with every cell filled by the first nine pieces in turn, one hole inside column 2, goal
// type and target at 255, and 16 falling pieces still fits in 64 characters. Growing the list to
// most_falling_for_game with ◆ must also come back.
TEST(StageCode, AFullBoardWithSixteenPiecesFitsInSixtyFourCharactersAndComesBack) {
  StageRecord s;
  s.next_free_row.fill(rows + 1);
  for (int i = 0; i < cell_count; ++i) s.board[i] = pieces[std::size_t(i % 9)].symbol;
  s.board[cell_index(2, 4)] = "";  // a hole inside a column is kept as it is
  // 255 names no goal type; the code carries the value as it is.
  s.goal_type = GoalType(255);
  s.goal_target = 255;
  for (int i = 0; i < 16; ++i) s.falling_list.emplace_back(pieces[std::size_t(8 - i % 9)].symbol);
  const std::string code = stage_code(s);
  EXPECT_LE(code.size(), 64u);
  EXPECT_EQ(read_stage_code(code), as_coded(s));
  s.falling_list.resize(most_falling_for_game, "◆");
  EXPECT_EQ(read_stage_code(stage_code(s)), as_coded(s));
}

TEST(StageCode, AnEmptyStageHasAShortCode) {
  const StageRecord empty;
  const std::string code = stage_code(empty);
  // At five bits per character, 41 bits round up to nine characters; the check adds four more.
  EXPECT_EQ(code.size(), stage_code_mark.size() + 9 + 4);  // 41 bits and the check
  EXPECT_EQ(read_stage_code(code), as_coded(empty));
  // An empty falling list still gets the drop text's prefix.
  EXPECT_EQ(read_stage_code(code).stage_drop_text, "落ちる物：");
}

// Lower-case letters read as capitals. Spaces and line breaks before the code, after its seventh
// character and after its end are skipped.
TEST(StageCode, IsReadInEitherCaseAndAcrossLineBreaks) {
  const std::string code = stage_code(small_stage());
  std::string lower;
  for (char c : code) lower += char(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(read_stage_code(lower), as_coded(small_stage()));
  const std::string wrapped = "  " + code.substr(0, 7) + "\r\n" + code.substr(7) + " \n";
  EXPECT_EQ(read_stage_code(wrapped), as_coded(small_stage()));
}

TEST(StageCode, EveryChangedOrMissingCharacterIsRefused) {
  const std::string code = stage_code(read_stage_for_game(PIRUKAN_SOURCE_DIR "/データ", 20));
  // At each position after the mark, changing one character must be reported as broken. Cutting
  // the code at that point, or dropping that one character, must be refused with some reason.
  for (std::size_t i = stage_code_mark.size(); i < code.size(); ++i) {
    std::string changed = code;
    // Z becomes Y and anything else becomes Z, so the character always changes.
    changed[i] = changed[i] == 'Z' ? 'Y' : 'Z';
    EXPECT_NE(error_of(changed).find("壊れています"), std::string::npos) << changed;
    EXPECT_NE(error_of(code.substr(0, i)), "") << "cut at " << i;
    std::string dropped = code;
    dropped.erase(i, 1);
    EXPECT_NE(error_of(dropped), "") << dropped;
  }
}

TEST(StageCode, TextsThatAreNoCodeAreRefusedWithTheirReason) {
  const std::string body = stage_code(small_stage()).substr(stage_code_mark.size());
  const struct {
    std::string text, says;
  } cases[] = {
      {"", "空です"},
      {" \r\n", "空です"},
      {"https://example.com/", "問題のコードではありません"},
      {"PK-" + body, "問題のコードではありません"},
      {"PK2-" + body, "別の版"},
      {"PK12-" + body, "別の版"},
      {"PK1-", "壊れています"},
      {"PK1-0000", "壊れています"},
      {"PK1-" + body.substr(0, 3) + "I" + body.substr(4), "使えない文字があります（「I」）"},
      {"PK1-" + body + "水", "使えない文字があります（「水」）"},
      {std::string(longest_stage_code + 1, '0'), "長すぎます"},
  };
  for (const auto& c : cases) EXPECT_NE(error_of(c.text).find(c.says), std::string::npos) << c.text;
}

TEST(StageCode, AWellCheckedCodeOfNoStageIsRefused) {
  // Bits no writer makes, under a check that fits them. An empty stage is
  // 5 × 4 + 8 + 8 + 5 = 41 bits: nine characters, four bits of padding.
  const auto forged = [](const std::string& body) {
    // The check is computed over the mark and body together, so each forged text passes it and
    // only its content can be refused.
    const std::string text = std::string(stage_code_mark) + body;
    return text + stage_code_check(text);
  };
  // Nine zeros read as the empty stage, which shows the forging works before the bad bodies are
  // tried.
  ASSERT_EQ(read_stage_code(forged("000000000")), as_coded(StageRecord{}));
  for (const char* body : {
           "J00000000",   // a first column of 9 atoms
           "00000000",    // cut short in the list's length
           "000000001",   // padding that is not zero
           "0000000000",  // a character too many
           "0000000CG",   // 25 falling pieces
       })
    EXPECT_NE(error_of(forged(body)).find("中身が正しくありません"), std::string::npos) << body;
}

// Each stage here is refused by the writer, with a reason. The faults are: a symbol that is no
// game piece, an empty or lower-case falling piece, a piece above its column's height, more than
// 24 falling pieces, and a goal target above 255.
TEST(StageCode, StagesThatNoCodeCanHoldAreRefusedWithTheReason) {
  const struct {
    const char* name;
    void (*change)(StageRecord&);
    std::string says;
  } cases[] = {
      {"a word on the board", [](StageRecord& s) { s.board[cell_index(1, 1)] = "水"; }, "「水」はゲームの駒ではありません"},
      {"an empty falling piece", [](StageRecord& s) { s.falling_list.push_back(""); }, "3 番目に落ちる物"},
      {"a lower-case piece", [](StageRecord& s) { s.falling_list[0] = "h"; }, "「h」"},
      {"a piece above its column",
       [](StageRecord& s) { s.board[cell_index(2, 3)] = "C"; }, "2 列目の 3 段目の駒が列の高さより上"},
      {"25 pieces", [](StageRecord& s) { s.falling_list.resize(25, "H"); }, "24 個まで"},
      {"a goal past a byte", [](StageRecord& s) { s.goal_target = 256; }, "0 から 255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StageRecord s = small_stage();
    c.change(s);
    try {
      stage_code(s);
      ADD_FAILURE() << "coded";
    } catch (const StageCodeError& e) {
      EXPECT_NE(std::string(e.what()).find("コードにできません"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace pirukan
