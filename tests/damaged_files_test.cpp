// Damaged and hostile data files: every reader either reads a file whole or
// refuses it with a message that names the file and, for its content, the
// line. The rows below are the cases found so far, fuzzing finds included.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "data_folder_copy.h"
#include "datafiles/atom_table_file.h"
#include "datafiles/atomic_write.h"
#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "datafiles/score_file.h"
#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

// Each data file through its own reader.
void read_file(const fs::path& dir, const std::string& name) {
  // The file name picks the reader: the settings file needs a FieldReader opened on it first, the
  // score and atom table readers take the folder, and any other name is taken as a stage file.
  if (name == settings_file_name) {
    FieldReader in = FieldReader::open(dir / name);
    parse_settings(in);
  } else if (name == score_file_name) {
    read_ranking(dir);
  } else if (name == atom_table_file_name) {
    read_atom_table(dir);
  } else {
    // std::stoi reads the leading digits and stops at the dot, so "31.dat" is read as stage 31.
    read_stage_for_game(dir, std::stoi(name));
  }
}

std::string shipped(const std::string& name) {
  // Reads the pristine file from the source tree's data folder, not from the test's copy, so a row
  // that has already damaged its copy still builds on the shipped bytes.
  std::ifstream in(fs::path(PIRUKAN_SOURCE_DIR) / "データ" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The shipped file with line n (from 1) replaced by the given bytes.
std::string with_line(const std::string& name, int n, const std::string& bytes) {
  std::string text = shipped(name);
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find('\n', start) + 1;
  // Only the bytes up to the line's CR are replaced, so the CR LF ending stays and every later
  // line keeps its number.
  return text.replace(start, text.find('\r', start) - start, bytes);
}

// One damage case: a description shown when a check fails, the file in the data folder to damage,
// how to damage it, and the message fragments the reader must give.
struct Damage {
  const char* what;
  const char* file;
  std::function<void(const fs::path&)> plant;  // puts the damage at this path
  std::vector<std::string> said;               // empty: the file loads
};

// remove_all first, so the path may hold a folder, a FIFO or a link before plain bytes are written
// there.
void contents(const fs::path& p, const std::string& bytes) {
  fs::remove_all(p);
  std::ofstream(p, std::ios::binary) << bytes;
}

TEST(DamagedFiles, AreReadWholeOrRefusedByFileAndLine) {
  const std::vector<Damage> rows{
      {"missing", "設定.dat", [](const fs::path& p) { fs::remove(p); },
       {"設定.dat を開けません：ファイルがありません。"}},
      {"a FIFO, which would block an open or a read for ever", "設定.dat",
       [](const fs::path& p) {
         fs::remove(p);
         // The FIFO takes the settings file's name; the expected message shows the reader refuses
         // it by type instead of blocking in open or read.
         ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       },
       {"設定.dat を開けません：普通のファイルではありません。"}},
      {"a link to /dev/zero, which never ends", "原子.dat",
       [](const fs::path& p) {
         fs::remove(p);
         // The link leads to a device that reads as endless zeros, so the reader has to refuse it
         // before reading.
         fs::create_symlink("/dev/zero", p);
       },
       {"原子.dat を開けません：普通のファイルではありません。"}},
      {"a folder", "スコア.dat",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       {"スコア.dat を開けません：ファイルではなくフォルダーです。"}},
      {"beyond the size limit", "設定.dat",
       [](const fs::path& p) { contents(p, shipped("設定.dat") + std::string(1 << 20, ' ')); },
       {"設定.dat を開けません：大きすぎます"}},
      {"a link to a good file elsewhere", "スコア.dat",
       [](const fs::path& p) {
         // The real file moves under another name in the same folder and a relative link takes its
         // place; the row expects a plain load, so a link to a regular file is followed.
         fs::rename(p, p.parent_path() / "elsewhere.dat");
         fs::create_symlink("elsewhere.dat", p);
       },
       {}},
      {"bytes that are not CP932 on line 3", "スコア.dat",
       [](const fs::path& p) { contents(p, with_line("スコア.dat", 3, "0,\"\x81\x20\"")); },
       {"スコア.dat の 3 行目：文字コード"}},
      {"a lead byte cut off by the end of the file", "原子.dat",
       [](const fs::path& p) { contents(p, shipped("原子.dat") + "\r\n\x82"); },
       {"原子.dat の 10 行目：文字コード"}},
      {"a name with a stray quote (a lost opening one)", "スコア.dat",
       [](const fs::path& p) { contents(p, with_line("スコア.dat", 7, "0,----------\"")); },
       {}},
      {"a stage file as a FIFO", "31.dat",
       [](const fs::path& p) {
         fs::remove(p);
         ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
       },
       {"31.dat を開けません：普通のファイルではありません。"}},
      {"a stage file as a folder", "31.dat", [](const fs::path& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       {"31.dat を開けません：ファイルではなくフォルダーです。"}},
      {"a quote that is never closed", "スコア.dat",
       [](const fs::path& p) { contents(p, with_line("スコア.dat", 50, "0,\"----------")); },
       {"スコア.dat の 50 行目：閉じる「\"」がありません。"}},
  };
  // Each row gets a fresh copy of the data folder, so one row's damage never reaches another.
  for (const Damage& row : rows) {
    testing::DataFolderCopy data;
    row.plant(data.path() / row.file);
    // "loaded" stands for no exception; a DataFileError replaces it with its message, while any
    // other exception escapes and fails the test.
    std::string said = "loaded";
    try {
      read_file(data.path(), row.file);
    } catch (const DataFileError& e) {
      said = e.what();
    }
    // A row with no fragments must load; a row with fragments needs each of them somewhere in the
    // message.
    if (row.said.empty()) {
      EXPECT_EQ(said, "loaded") << row.what;
    }
    for (const std::string& part : row.said)
      EXPECT_NE(said.find(part), std::string::npos) << row.what << ": " << said;
  }
}

// The format has no escape for a quote: a text that held one could never be
// written back, so a stray quote is dropped on reading.
TEST(DamagedFiles, AStrayQuoteInATextIsDroppedSoTheFileCanBeSavedAgain) {
  testing::DataFolderCopy data;
  // The name in the replaced line holds two quotes; both are dropped on reading while the score 12
  // is kept, and the line lands as entry 1 of list (0, 1).
  contents(data.path() / score_file_name, with_line("スコア.dat", 7, *cp932::from_utf8("12,名無し\"の権兵衛\"")));
  const RankingTable table = read_ranking(data.path());
  EXPECT_EQ(table.list(0, 1)[1], (RankingEntry{"名無しの権兵衛", 12}));
  // Writing the table back and reading it again must give the same table, which holds only because
  // no quote survived the read.
  write_ranking(data.path(), table);
  EXPECT_EQ(read_ranking(data.path()), table);

  // Stray quotes on the comment line and on the falling list line are dropped; the expectations
  // below fix what the comment and the list read as.
  contents(data.path() / "31.dat", *cp932::from_utf8("最短1手、ヒント：\"水\r\n\"x\"\r\n1,1,1,1,1\r\n1,1,0\r\nH\"\r\n"));
  const StageRecord stage = read_stage_for_game(data.path(), 31);
  EXPECT_EQ(stage.stage_comment, "最短1手、ヒント：水");
  EXPECT_EQ(stage.falling_list, std::vector<std::string>{"H"});
  // The stage read from the damaged file saves and reads back equal.
  write_stage(data.path(), 31, stage);
  EXPECT_EQ(read_stage_for_game(data.path(), 31), stage);
}

// Each test gets an empty folder; names() sorts the entries so the checks do not depend on
// directory order, and bytes() reads a file raw.
class Saving : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  // A reference into folder, declared after it so folder is built first.
  const fs::path& dir = folder.path();
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& f : fs::directory_iterator(dir)) all.push_back(f.path().filename().string());
    std::sort(all.begin(), all.end());
    return all;
  }
  std::string bytes(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(Saving, ALinkPlantedAtTheOldTemporaryNameIsNeitherFollowedNorKept) {
  contents(dir / "victim", "precious");
  // A link at the name "設定.dat.tmp" points at another file in the folder.
  fs::create_symlink(dir / "victim", dir / "設定.dat.tmp");
  write_data_file(dir / "設定.dat", {"1.6"});
  // The file behind the link is untouched, and the saved file is a regular file, not a link.
  EXPECT_EQ(bytes(dir / "victim"), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "設定.dat")));
  // Each saved line ends in CR LF.
  EXPECT_EQ(bytes(dir / "設定.dat"), "1.6\r\n");
  // Exactly three names remain: the victim, the saved file and the link's name, so the save leaves
  // no other file behind.
  EXPECT_EQ(names(), (std::vector<std::string>{"victim", "設定.dat", "設定.dat.tmp"}));
}

TEST_F(Saving, AFailureNamesTheFileAndTheReasonAndLeavesNothingBehind) {
  // A non-empty folder holds the target name, so the save cannot put a file there.
  fs::create_directories(dir / "スコア.dat" / "in the way");
  try {
    write_data_file(dir / "スコア.dat", {"0,\"----------\""});
    FAIL() << "saved over a folder";
  } catch (const DataFileError& e) {
    // The message is the file name and reason, a newline, then the full path.
    EXPECT_EQ(std::string(e.what()), "スコア.dat を保存できません：同じ名前のフォルダーがあります。\n" +
                                         (dir / "スコア.dat").string());
  }
  // After the failure only the folder is there: the save left no temporary file.
  EXPECT_EQ(names(), (std::vector<std::string>{"スコア.dat"}));
  try {
    // A missing parent folder: only the message's start is checked.
    write_data_file(dir / "no such folder" / "設定.dat", {"1.6"});
    FAIL() << "saved into a missing folder";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("設定.dat を保存できません：ファイルがありません。"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace pirukan
