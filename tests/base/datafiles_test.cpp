/*
 * Tests the shared data-file layer: the atom table read in either of its two layouts, the field
 * reader's syntax and its errors, CP932 conversion, and whole-file saves. The fixture converts
 * UTF-8 text to CP932 before writing, so every read goes through the same encoding the real files
 * use. Saves must keep the old file when they fail, refuse read-only files, keep the file's mode
 * and leave no temporary file behind. Stale temporaries are cleaned even while another thread is
 * saving. Errors are checked by the words they contain: the file's name, the line and the field.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "datafiles/atom_table_file.h"
#include "datafiles/atomic_write.h"
#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "datafiles/unique_fd.h"
#include "temp_folder.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder. write_raw dereferences the result of from_utf8, so it
// must be given only text that CP932 can hold.
class DataFolder : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  const fs::path& dir = folder.path();
  void write_raw(const std::string& name, const std::string& utf8) {
    std::ofstream(dir / name, std::ios::binary) << *cp932::from_utf8(utf8);
  }
};

// Builds one atom-table line: the lead, then 21 copies of the symbol, each in quotes when quoted
// is set. For example, level_line("L", "H", false) gives L followed by twenty-one ,H fields.
std::string level_line(const std::string& lead, const std::string& sym, bool quoted) {
  std::string line = lead;
  for (int k = 0; k < 21; ++k) line += "," + (quoted ? "\"" + sym + "\"" : sym);
  return line;
}

// The same eight symbols are laid out two ways, and both must give equal blocks. One layout is
// eight lines of a lead plus 21 fields. The other is 8 × (1 + 21) = 176 one-field lines with
// spaces around each symbol. Fields after the table are ignored.
TEST_F(DataFolder, AtomTableReadsEightLinesOr176LinesAlike) {
  std::string eight, spread;
  const char* syms[] = {"H", "Cl", "◇", "O", "C", "N", "◆", "F"};
  for (int i = 0; i < 8; ++i) {
    eight += level_line("\"lead, with comma\"", syms[i], i % 2 == 0) + "\r\n";
    spread += "lead\r\n";
    for (int k = 0; k < 21; ++k) spread += std::string("  ") + syms[i] + "  \r\n";
  }
  write_raw("原子.dat", eight);
  AtomTable a = read_atom_table(dir);
  write_raw("原子.dat", spread + "extra,fields,are,ignored\r\n");
  AtomTable b = read_atom_table(dir);
  EXPECT_EQ(a.blocks, b.blocks);
  // pool(block, level) matches line block × 4 + level, counting from 0. So pool(0, 1) is the
  // second line (Cl), pool(0, 2) the third (◇) and pool(1, 3) the eighth (F).
  EXPECT_EQ(a.pool(0, 1)[20], "Cl");
  EXPECT_EQ(a.pool(0, 2)[0], "◇");
  EXPECT_EQ(a.pool(1, 3)[7], "F");
}

TEST_F(DataFolder, ShortAtomTableNamesTheFileTheLineAndTheMissingField) {
  std::string text;
  for (int i = 0; i < 7; ++i) text += level_line("L", "H", false) + "\r\n";
  text += "L,H,H\r\n";
  write_raw("原子.dat", text);
  try {
    read_atom_table(dir);
    FAIL() << "a short table loaded";
  } catch (const DataFileError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("原子.dat"), std::string::npos) << m;
    EXPECT_NE(m.find("9 行目"), std::string::npos) << m;
    EXPECT_NE(m.find("レベル 3"), std::string::npos) << m;
    EXPECT_NE(m.find("2 番目の記号"), std::string::npos) << m;
  }
}

TEST_F(DataFolder, EmptySymbolNamesTheFileTheLineTheBlockTheLevelAndTheEntry) {
  // Line 7 is block 1, level 2; its entry 4 is empty, in quotes or not.
  for (const char* line7 : {"L,H,H,H,H,\"\",H", "L,H,H,H,H,,H"}) {
    std::string text;
    // Only the seventh line is replaced; all other lines are full levels of H, so the empty entry
    // is the only fault.
    for (int i = 0; i < 8; ++i) text += (i == 6 ? line7 : level_line("L", "H", false)) + "\r\n";
    write_raw("原子.dat", text);
    try {
      read_atom_table(dir);
      ADD_FAILURE() << "a table with an empty symbol loaded: " << line7;
    } catch (const DataFileError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("原子.dat の 7 行目"), std::string::npos) << m;
      EXPECT_NE(m.find("ブロック 1・レベル 2 の 4 番目の記号が空です"), std::string::npos) << m;
    }
  }
}

// The fixture folder starts empty, so there is no 原子.dat to read.
TEST_F(DataFolder, MissingAtomTableIsReported) {
  EXPECT_THROW(read_atom_table(dir), DataFileError);
}

// Symbols are not checked against known pieces here; any non-empty text is kept as it is.
TEST_F(DataFolder, UnknownSymbolsLoadAsTheyAre) {
  std::string text;
  for (int i = 0; i < 8; ++i) text += level_line("L", "Xe", false) + "\r\n";
  write_raw("原子.dat", text);
  EXPECT_EQ(read_atom_table(dir).pool(1, 0)[3], "Xe");
}

// Spaces around a bare field are trimmed, while a quoted field may hold commas. #TRUE# and #FALSE#
// are the booleans. integer() rounds reals, so 2.5 gives 2 and 3.5 gives 4.
TEST(FieldReader, ReadsTheSharedSyntax) {
  FieldReader in("t.dat", "1.6\r\n 0,\"a, b\"  ,x y  \r\n#TRUE#,#FALSE#\r\n2.5,3.5\r\n");
  EXPECT_EQ(in.real("v"), 1.6);
  EXPECT_EQ(in.integer("n"), 0);
  EXPECT_EQ(in.text("name"), "a, b");
  EXPECT_EQ(in.text("t"), "x y");
  EXPECT_TRUE(in.boolean("b"));
  EXPECT_FALSE(in.boolean("b"));
  EXPECT_EQ(in.integer("n"), 2);  // halves to even
  EXPECT_EQ(in.integer("n"), 4);
  EXPECT_TRUE(in.at_end());
}

// A comma right before a line end, a blank line and two commas in a row each give one empty field.
// A line end with no comma counts as one separator.
TEST(FieldReader, LineEndsAndCommasAreTheSameSeparator) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a,\r\nb,c", {"a", "", "b"}},
      {"a\r\n\r\nb,c", {"a", "", "b"}},
      {"a,,b,c", {"a", "", "b"}},
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"a \t\r\n\t b", {"a \t", "b", ""}},
  };
  for (const auto& [text, fields] : cases) {
    FieldReader in("t.dat", text);
    std::vector<std::string> read;
    for (std::size_t i = 0; i < fields.size() && !in.at_end(); ++i) read.push_back(in.text("f"));
    // Reading stops early at the end, and the list is padded with empty strings. In the last case
    // the third field is expected empty this way.
    read.resize(fields.size());
    EXPECT_EQ(read, fields) << text;
  }
}

// Two integers and one text are read first. The "abc" on the third line then fails as a number,
// and the message carries the file and that line.
TEST(FieldReader, BadNumberNamesItsLine) {
  FieldReader in("スコア.dat", "1\r\n2,\"a\"\r\nabc\r\n");
  in.integer("得点");
  in.integer("得点");
  in.text("名前");
  try {
    in.integer("得点");
    FAIL();
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("スコア.dat の 3 行目"), std::string::npos) << e.what();
  }
}

TEST(Cp932, RoundTripsWhatWindowsWrote) {
  // "～" is FF5E in Windows-31J: the bytes 81 60.
  auto bytes = cp932::from_utf8("Zarumeta～Kesupora～ ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ ◇◆");
  ASSERT_TRUE(bytes);
  EXPECT_NE(bytes->find("\x81\x60"), std::string::npos);
  EXPECT_EQ(cp932::to_utf8(*bytes), "Zarumeta～Kesupora～ ﾎﾙﾑｱﾙﾃﾞﾋﾄﾞ ◇◆");
  // An emoji has no CP932 form, so from_utf8 gives an empty optional rather than bytes.
  EXPECT_FALSE(cp932::from_utf8("emoji 😀"));
}

// write_data_file ends every line with CR LF, the last one included, and encodes the text as
// CP932. No .tmp file is left beside it.
TEST_F(DataFolder, WriteReplacesTheFileWholeInCp932WithCrLf) {
  const fs::path file = dir / "スコア.dat";
  write_data_file(file, {"0,\"----------\"", "12,\"名無しの権兵衛\""});
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(cp932::to_utf8(bytes), "0,\"----------\"\r\n12,\"名無しの権兵衛\"\r\n");
  EXPECT_FALSE(fs::exists(dir / "スコア.dat.tmp"));
}

TEST_F(DataFolder, FailedWriteKeepsTheOldFile) {
  const fs::path file = dir / "設定.dat";
  write_data_file(file, {"1.6"});
  // The emoji cannot be encoded, so the save throws, and the earlier value 1.6 still reads back.
  EXPECT_THROW(write_data_file(file, {"😀"}), DataFileError);
  FieldReader in = FieldReader::open(file);
  EXPECT_EQ(in.real("v"), 1.6);
}

// A save never replaces a file the player made read-only, and keeps the
// permissions of the file it replaces.
TEST_F(DataFolder, ASaveKeepsTheFilesPermissions) {
  struct Case {
    const char* what;
    fs::perms mode;
    bool saved;
  };
  using P = fs::perms;
  const Case cases[] = {
      {"read-only", P::owner_read | P::group_read | P::others_read, false},
      {"the player's alone", P::owner_read | P::owner_write, true},
      {"shared with the group", P::owner_read | P::owner_write | P::group_read | P::group_write, true},
  };
  const fs::path file = dir / "31.dat";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    write_data_file(file, {"old"});
    // The mode is set after the first save, so the second save meets it. A read-only file must be
    // refused with the not-permitted message and keep its old content.
    fs::permissions(file, c.mode);
    try {
      write_data_file(file, {"new"});
      EXPECT_TRUE(c.saved);
    } catch (const DataFileError& e) {
      EXPECT_FALSE(c.saved);
      EXPECT_NE(std::string(e.what()).find("31.dat を保存できません：書き込みが許可されていません"), std::string::npos)
          << e.what();
    }
    FieldReader in = FieldReader::open(file);
    EXPECT_EQ(in.text("v"), c.saved ? "new" : "old");
    // The mode after a save must equal the one set before it, group write included.
    EXPECT_EQ(fs::status(file).permissions(), c.mode);
  }
}

// Temporary files of saves cut short are removed at a program's start, at
// once, however new: only this pattern, and only those no save holds now.
TEST_F(DataFolder, StaleTemporaryFilesAreRemoved) {
  struct Case {
    const char* name;
    bool saving, removed;
  };
  // Only names like 31.dat.0a1b2c3d.tmp are taken, where the part before .tmp is hexadecimal. A
  // bare .tmp, a g in that part, another extension and the data file itself all stay.
  const Case cases[] = {
      {"31.dat.0a1b2c3d.tmp", false, true},  // a save killed a moment ago
      {"設定.dat.ffffffff.tmp", false, true},
      {"31.dat.0a1b2c3d.tmp", true, false},  // a save of another program, now
      {"31.dat.tmp", false, false},
      {"31.dat.0a1b2c3g.tmp", false, false},
      {"notes.0a1b2c3d.txt", false, false},
      {"31.dat", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir / c.name) << "x";
    // A save holds its temporary file's lock until the rename.
    UniqueFd writer(c.saving ? ::open((dir / c.name).c_str(), O_WRONLY | O_CLOEXEC) : -1);
    if (c.saving) ASSERT_EQ(::flock(writer.get(), LOCK_EX), 0);
    remove_stale_temporaries(dir);
    EXPECT_EQ(fs::exists(dir / c.name), !c.removed);
    // Two cases use the same name, so each case removes its file and the next one starts from its
    // own.
    fs::remove(dir / c.name);
  }
}

// A save leaves nothing but its file, and a start's cleaning meanwhile
// never takes the temporary file of a save in progress.
TEST_F(DataFolder, SavesBesideACleaningStartAreWhole) {
  // A second thread cleans the folder in a loop while 200 saves of 4096 bytes run. At the end only
  // 31.dat may remain, so no save lost its temporary file to the cleaner and none left one behind.
  std::atomic<bool> done{false};
  std::thread cleaner([&] {
    while (!done) remove_stale_temporaries(dir);
  });
  const fs::path file = dir / "31.dat";
  for (int i = 0; i < 200; ++i) EXPECT_NO_THROW(write_file_whole(file, std::string(4096, char('a' + i % 26))));
  done = true;
  cleaner.join();
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace pirukan
