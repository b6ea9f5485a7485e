// A save killed at any instant leaves every data file either the old or the
// new version, complete and readable: a writer process saves two versions
// of each file in turn, and is killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "datafiles/score_file.h"
#include "datafiles/settings_file.h"
#include "temp_folder.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

struct Version {
  SettingsRecord settings;
  RankingTable ranking;
};

Version version(int v) {
  Version out;
  out.settings.colour_scheme = std::int16_t(v);
  out.settings.generation_set = v == 0 ? 0 : 4;  // the two lengths of the file
  if (v == 1) out.settings.custom_molecules.assign(51, 1);
  out.settings.stage_cleared.fill(v == 1);
  for (auto& half : out.ranking.lists)
    for (RankingList& list : half)
      for (RankingEntry& e : list) e = {v == 0 ? "----------" : "名無しの権兵衛 第二版", 1000 * v};
  return out;
}

void save(const fs::path& dir, const Version& v) {
  write_data_file(dir / settings_file_name, settings_lines(v.settings));
  書き込み(dir, v.ranking);
}

// Which version the folder holds, file by file; -1 for neither.
std::pair<int, int> versions_in(const fs::path& dir, const std::array<Version, 2>& versions) {
  FieldReader in = FieldReader::open(dir / settings_file_name);
  const SettingsRecord settings = read_settings(in);
  const RankingTable ranking = 得点読み込み(dir);
  std::pair<int, int> found{-1, -1};
  for (int v : {0, 1}) {
    if (settings == versions[v].settings) found.first = v;
    if (ranking == versions[v].ranking) found.second = v;
  }
  return found;
}

TEST(CrashConsistency, AKilledSaveLeavesEachFileOldOrNewAndWhole) {
  testing::TempFolder folder;
  const fs::path& dir = folder.path();
  const std::array<Version, 2> versions{version(0), version(1)};
  save(dir, versions[0]);
  std::mt19937 random(20261213);
  std::array<int, 2> seen{};
  for (int kill = 0; kill < 150; ++kill) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      try {
        for (int v = 1;; v = 1 - v) save(dir, versions[v]);
      } catch (...) {
        ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    try {
      const auto [settings, ranking] = versions_in(dir, versions);
      ASSERT_NE(settings, -1) << "after kill " << kill << ": a settings file of neither version";
      ASSERT_NE(ranking, -1) << "after kill " << kill << ": a score file of neither version";
      ++seen[settings];
    } catch (const DataFileError& e) {
      FAIL() << "after kill " << kill << ": " << e.what();
    }
  }
  // Both versions were caught on disk, so the kills fell all over the loop.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace pirukan
