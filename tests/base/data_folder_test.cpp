// Where the programs find their files: the data folder beside the program
// or the player's own copy, sounds and help beside the program or in the
// installed share folder, never in the current directory.
#include "platform/data_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "tests/base/temp_folder.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;

// Creates the parent folders first, then a file holding its own name, so one call places a file at
// any depth.
void put(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << file.filename().string();
}

class Folders : public ::testing::Test {
 protected:
  testing::TempFolder tmp;
  fs::path bin = tmp.path() / "prefix" / "bin";
  // The share folder is reached from bin by PIRUKAN_SHARE_FROM_PROGRAM and normalized lexically,
  // so it compares as plain path text with what Installation returns.
  fs::path share = (bin / PIRUKAN_SHARE_FROM_PROGRAM).lexically_normal();
  fs::path own = tmp.path() / "home" / "pirukan";
};

TEST_F(Folders, AWritableDataFolderBesideTheProgramIsUsedAsItIs) {
  put(bin / "データ" / "原子.dat");
  put(share / "データ" / "原子.dat");
  EXPECT_EQ(Installation(bin).data_folder(own), bin / "データ");
  // When the data beside the program is used, the player's folder is not even created.
  EXPECT_FALSE(fs::exists(own));
}

TEST_F(Folders, AnInstalledProgramUsesThePlayersCopyOfTheInstalledData) {
  put(share / "データ" / "原子.dat");
  put(share / "データ" / "設定.dat");
  // With no data beside the program, every installed file is copied into the player's folder and
  // that copy is returned; nothing is made beside the program.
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
  // The current directory is moved to one holding a sound found nowhere else, so a lookup that
  // searched it would succeed; the old directory is restored at the end.
  fs::current_path(tmp.path() / "cwd");
  const Installation i(bin);
  EXPECT_EQ(i.find("効果音/作成.wav"), bin / "効果音" / "作成.wav");
  EXPECT_EQ(i.find("Pirukan.html"), share / "Pirukan.html");
  EXPECT_EQ(i.find("効果音/空.WAV"), std::nullopt);
  fs::current_path(before);
}

TEST_F(Folders, TheSoundModuleBesideTheProgramElseInTheModuleFolder) {
  const fs::path modules = (bin / PIRUKAN_MODULES_FROM_PROGRAM).lexically_normal();
  // sound_module returns the path without its .so suffix. A copy beside the program wins over the
  // one in the module folder.
  EXPECT_EQ(Installation(bin).sound_module(), std::nullopt);
  put(modules / "pirukan_sound.so");
  EXPECT_EQ(Installation(bin).sound_module(), modules / "pirukan_sound");
  put(bin / "pirukan_sound.so");
  EXPECT_EQ(Installation(bin).sound_module(), bin / "pirukan_sound");
}

// Code is loaded only from files and folders that no one but their owner,
// the user or root, can change.
TEST_F(Folders, CodeIsLoadedOnlyWhereNoOtherUserCanWrite) {
  using P = fs::perms;
  const fs::path modules = (bin / PIRUKAN_MODULES_FROM_PROGRAM).lexically_normal();
  struct Case {
    const char* what;
    std::function<void()> make;
    bool sound, solver;
  };
  const Case cases[] = {
      {"the installed layout", [] {}, true, true},
      {"a module anyone can write", [&] { fs::permissions(modules / "pirukan_sound.so", P::others_write, fs::perm_options::add); },
       false, true},
      {"a solver anyone can write", [&] { fs::permissions(bin / "pirukan-solve", P::others_write, fs::perm_options::add); },
       true, false},
      {"a copy in a folder anyone can write",
       [&] { fs::permissions(tmp.path() / "prefix", P::others_all, fs::perm_options::add); }, false, false},
      {"the same folder with its sticky bit",
       [&] { fs::permissions(tmp.path() / "prefix", P::others_all | P::sticky_bit, fs::perm_options::add); }, true, true},
      {"a module of another user",
       [&] {
         // As root, the module is given to a different owner, and the chown result is discarded.
         // Otherwise the module is made writable by others, which the case expects to refuse just
         // the same.
         if (::geteuid() == 0) (void)!::chown((modules / "pirukan_sound.so").c_str(), 65534, 65534);
         else fs::permissions(modules / "pirukan_sound.so", P::others_write, fs::perm_options::add);
       },
       false, true},
  };
  // Each case rebuilds the prefix from nothing: a module and an owner-executable solver, then the
  // case's one change. No permission from one case carries into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(tmp.path() / "prefix");
    put(modules / "pirukan_sound.so");
    put(bin / "pirukan-solve");
    fs::permissions(bin / "pirukan-solve", P::owner_exec, fs::perm_options::add);
    c.make();
    const Installation i(bin);
    EXPECT_EQ(i.sound_module().has_value(), c.sound);
    EXPECT_EQ(i.program("pirukan-solve").has_value(), c.solver);
  }
  // Takes back the open and sticky bits a case may have added to the prefix before the temporary
  // folder is discarded.
  fs::permissions(tmp.path() / "prefix", P::others_all | P::sticky_bit, fs::perm_options::remove);
}

// The XDG data home is used only when it is an absolute path. A relative, empty or null value
// falls back to .local/share under the home folder. pirukan is appended in both cases.
TEST(OwnFolder, FollowsTheXdgDataHomeWhenItIsAbsolute) {
  EXPECT_EQ(own_folder("/x/data", "/home/p"), fs::path("/x/data/pirukan"));
  EXPECT_EQ(own_folder("relative", "/home/p"), fs::path("/home/p/.local/share/pirukan"));
  EXPECT_EQ(own_folder(nullptr, "/home/p"), fs::path("/home/p/.local/share/pirukan"));
  EXPECT_EQ(own_folder("", "/home/p"), fs::path("/home/p/.local/share/pirukan"));
}

}  // namespace
}  // namespace pirukan
