// Where the programs find their files: the data folder beside the program
// or the player's own copy, sounds and help beside the program or in the
// installed share folder, never in the current directory.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/base/temp_folder.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;

void put(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << file.filename().string();
}

class Folders : public ::testing::Test {
 protected:
  testing::TempFolder tmp;
  fs::path bin = tmp.path() / "prefix" / "bin";
  fs::path share = (bin / PIRUKAN_SHARE_FROM_PROGRAM).lexically_normal();
  fs::path own = tmp.path() / "home" / "pirukan";
};

TEST_F(Folders, AWritableDataFolderBesideTheProgramIsUsedAsItIs) {
  put(bin / "データ" / "原子.dat");
  put(share / "データ" / "原子.dat");
  EXPECT_EQ(Installation(bin).data_folder(own), bin / "データ");
  EXPECT_FALSE(fs::exists(own));
}

TEST_F(Folders, AnInstalledProgramUsesThePlayersCopyOfTheInstalledData) {
  put(share / "データ" / "原子.dat");
  put(share / "データ" / "設定.dat");
  EXPECT_EQ(Installation(bin).data_folder(own), own / "データ");
  EXPECT_TRUE(fs::exists(own / "データ" / "原子.dat"));
  EXPECT_TRUE(fs::exists(own / "データ" / "設定.dat"));
  EXPECT_FALSE(fs::exists(bin / "データ"));
}

TEST_F(Folders, SoundsAndHelpBesideTheProgramElseInstalledNeverInTheCurrentDirectory) {
  put(bin / "効果音" / "作成.wav");
  put(share / "効果音" / "作成.wav");
  put(share / "Pirukan.html");
  put(tmp.path() / "cwd" / "効果音" / "空.WAV");
  const fs::path before = fs::current_path();
  fs::current_path(tmp.path() / "cwd");
  const Installation i(bin);
  EXPECT_EQ(i.find("効果音/作成.wav"), bin / "効果音" / "作成.wav");
  EXPECT_EQ(i.find("Pirukan.html"), share / "Pirukan.html");
  EXPECT_EQ(i.find("効果音/空.WAV"), std::nullopt);
  fs::current_path(before);
}

TEST_F(Folders, TheSoundModuleBesideTheProgramElseInTheModuleFolder) {
  EXPECT_NE(Installation(bin).sound_module().parent_path(), bin);
  put(bin / "pirukan_sound.so");
  EXPECT_EQ(Installation(bin).sound_module(), bin / "pirukan_sound");
}

TEST(OwnFolder, FollowsTheXdgDataHomeWhenItIsAbsolute) {
  EXPECT_EQ(own_folder("/x/data", "/home/p"), fs::path("/x/data/pirukan"));
  EXPECT_EQ(own_folder("relative", "/home/p"), fs::path("/home/p/.local/share/pirukan"));
  EXPECT_EQ(own_folder(nullptr, "/home/p"), fs::path("/home/p/.local/share/pirukan"));
  EXPECT_EQ(own_folder("", "/home/p"), fs::path("/home/p/.local/share/pirukan"));
}

}  // namespace
}  // namespace pirukan
