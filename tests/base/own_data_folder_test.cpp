// The player's copy of the installed data: made on the first run, brought
// up to date by an upgrade without losing anything the player changed.
#include "platform/own_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "datafiles/field_reader.h"
#include "tests/base/temp_folder.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;

void put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}
std::string text_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OwnDataFolder : public ::testing::Test {
 protected:
  OwnDataFolder() {
    fs::create_directories(installed);
    // Following the installation: the atom table and course stages; the
    // player's: settings, ranking and the own stages 31..39.
    for (const char* name : {"原子.dat", "1.dat", "30.dat", "31.dat", "設定.dat", "スコア.dat"})
      put(installed / name, std::string("v1 ") + name);
  }
  void refresh() { refresh_own_data_folder(installed, own, record); }
  void install_v2() {
    for (const auto& f : fs::directory_iterator(installed))
      put(f.path(), "v2 " + f.path().filename().string());
  }

  testing::TempFolder tmp;
  fs::path installed = tmp.path() / "share" / "データ";
  fs::path own = tmp.path() / "home" / ".local" / "share" / "pirukan" / "データ";
  fs::path record = own.parent_path() / "shipped.txt";
};

TEST_F(OwnDataFolder, FirstRunCopiesEveryInstalledFile) {
  refresh();
  for (const auto& f : fs::directory_iterator(installed))
    EXPECT_EQ(text_of(own / f.path().filename()), text_of(f.path())) << f.path();
  EXPECT_TRUE(fs::exists(record));
}

TEST_F(OwnDataFolder, UpgradeReplacesOnlyUnchangedInstallationFiles) {
  refresh();
  put(own / "設定.dat", "played");  // the game's quit writes these
  put(own / "31.dat", "my stage");  // the stage editor writes these
  put(own / "1.dat", "edited by hand");
  install_v2();
  put(installed / "2.dat", "v2 new stage");
  refresh();

  const struct {
    const char* file;
    const char* after;
  } cases[] = {
      {"原子.dat", "v2 原子.dat"},      // never changed: follows
      {"30.dat", "v2 30.dat"},          // never changed: follows
      {"2.dat", "v2 new stage"},        // new in this version
      {"1.dat", "edited by hand"},      // changed: kept
      {"設定.dat", "played"},           // the player's: kept
      {"31.dat", "my stage"},           // the player's: kept
      {"スコア.dat", "v1 スコア.dat"},  // the player's even unchanged
  };
  for (const auto& c : cases) EXPECT_EQ(text_of(own / c.file), c.after) << c.file;

  // A later upgrade still knows the hand-edited stage as the player's.
  for (const auto& f : fs::directory_iterator(installed)) put(f.path(), "v3");
  refresh();
  EXPECT_EQ(text_of(own / "1.dat"), "edited by hand");
  EXPECT_EQ(text_of(own / "原子.dat"), "v3");
}

TEST_F(OwnDataFolder, WithoutARecordADifferentFileCountsAsThePlayers) {
  refresh();
  put(own / "原子.dat", "older or edited");
  fs::remove(record);
  install_v2();
  refresh();
  EXPECT_EQ(text_of(own / "原子.dat"), "older or edited");
  EXPECT_EQ(text_of(own / "30.dat"), "v1 30.dat");  // cannot tell: kept
  put(installed / "30.dat", "v3");
  refresh();  // a file kept once stays the player's
  EXPECT_EQ(text_of(own / "30.dat"), "v1 30.dat");
}

TEST_F(OwnDataFolder, ACopyTakenAsInstalledFollowsInItsInstallationFiles) {
  // A copy made without a record: a stale atom table and course stage,
  // options the player saved, a stage of their own.
  refresh();
  fs::remove(record);
  put(own / "原子.dat", "stale");
  put(own / "30.dat", "stale");
  put(own / "設定.dat", "played");
  put(own / "31.dat", "my stage");
  record_as_installed(own, record);
  refresh();
  EXPECT_EQ(text_of(own / "原子.dat"), "v1 原子.dat");
  EXPECT_EQ(text_of(own / "30.dat"), "v1 30.dat");
  EXPECT_EQ(text_of(own / "設定.dat"), "played");
  EXPECT_EQ(text_of(own / "31.dat"), "my stage");
}

// An upgrade that cannot place its files (the player made them read-only)
// starts with the player's files as they are, says which it could not
// place, and places them once it can.
TEST_F(OwnDataFolder, AnUpgradeThatCannotBePlacedKeepsThePlayersFiles) {
  refresh();
  for (const char* name : {"原子.dat", "30.dat"})
    fs::permissions(own / name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  install_v2();
  std::vector<std::string> said;
  ASSERT_NO_THROW(said = refresh_own_data_folder(installed, own, record));
  ASSERT_EQ(said.size(), 2u);
  EXPECT_NE((said[0] + said[1]).find("原子.dat を保存できません"), std::string::npos) << said[0];
  EXPECT_NE((said[0] + said[1]).find("30.dat を保存できません"), std::string::npos) << said[1];
  EXPECT_EQ(text_of(own / "原子.dat"), "v1 原子.dat");
  EXPECT_EQ(text_of(own / "1.dat"), "v2 1.dat");  // what could be placed, was

  for (const char* name : {"原子.dat", "30.dat"})
    fs::permissions(own / name, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(refresh_own_data_folder(installed, own, record).empty());
  EXPECT_EQ(text_of(own / "原子.dat"), "v2 原子.dat");
  EXPECT_EQ(text_of(own / "30.dat"), "v2 30.dat");
}

TEST_F(OwnDataFolder, FailuresNameTheFolder) {
  const auto message_of = [&](const fs::path& from, const fs::path& to) -> std::string {
    try {
      refresh_own_data_folder(from, to, to.parent_path() / "shipped.txt");
    } catch (const DataFileError& e) {
      return e.what();
    }
    return "no error";
  };
  // Each says why, and names the folder by its whole path.
  const std::string nowhere = message_of(tmp.path() / "nowhere", own);
  EXPECT_NE(nowhere.find("ファイルがありません"), std::string::npos) << nowhere;
  EXPECT_NE(nowhere.find((tmp.path() / "nowhere").string()), std::string::npos) << nowhere;
  put(tmp.path() / "a-file", "");
  const fs::path blocked = tmp.path() / "a-file" / "データ";
  const std::string cannot_make = message_of(installed, blocked);
  EXPECT_NE(cannot_make.find("途中のフォルダーがありません"), std::string::npos) << cannot_make;
  EXPECT_NE(cannot_make.find(blocked.string()), std::string::npos) << cannot_make;
}

}  // namespace
}  // namespace pirukan
