// A save killed at any instant leaves every data file either the old or the
// new version, complete and readable: a writer process saves two versions
// of the settings, the score and a stage file in turn, and is killed at
// random moments.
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
#include "datafiles/stage_file.h"
#include "base/temp_folder.h"

namespace pirukan {
namespace {

namespace fs = std::filesystem;

struct Version {
  SettingsRecord settings;
  RankingTable ranking;
  StageRecord stage;
};

constexpr int stage = 31;

Version version(int v) {
  Version out;
  out.settings.colour_scheme = std::int16_t(v);
  out.settings.generation_set = v == 0 ? 0 : 4;  // the two lengths of the file
  if (v == 1) out.settings.custom_molecules.assign(51, 1);
  out.settings.stage_cleared.fill(v == 1);
  for (auto& half : out.ranking.lists)
    for (RankingList& list : half)
      for (RankingEntry& e : list) e = {v == 0 ? "----------" : "名無しの権兵衛 第二版", 1000 * v};
  out.stage.stage_comment = v == 0 ? "最短1手、ヒント：古い" : "最短3手、ヒント：新しい";
  if (v == 1) {
    out.stage.next_free_row = {9, 1, 9, 1, 9};
    for (int x : {1, 3, 5})
      for (int y = 1; y <= rows; ++y) out.stage.board[cell_index(x, y)] = "C";
    out.stage.falling_list.assign(24, "H");
  }
  out.stage.stage_drop_text = drop_text_for(out.stage.falling_list);
  return out;
}

void save(const fs::path& dir, const Version& v) {
  write_data_file(dir / settings_file_name, settings_lines(v.settings));
  write_ranking(dir, v.ranking);
  write_stage(dir, stage, v.stage);
}

// Which version the folder holds, file by file (settings, score, stage);
// -1 for neither. Throws DataFileError for a file that cannot be read.
std::array<int, 3> versions_in(const fs::path& dir, const std::array<Version, 2>& versions) {
  FieldReader in = FieldReader::open(dir / settings_file_name);
  const SettingsRecord settings = parse_settings(in);
  const RankingTable ranking = read_ranking(dir);
  const StageRecord stage_read = read_stage_for_game(dir, stage);
  std::array<int, 3> found{-1, -1, -1};
  for (int v : {0, 1}) {
    if (settings == versions[v].settings) found[0] = v;
    if (ranking == versions[v].ranking) found[1] = v;
    if (stage_read == versions[v].stage) found[2] = v;
  }
  return found;
}

TEST(CrashConsistency, AKilledSaveLeavesEachFileOldOrNewAndWhole) {
  testing::TempFolder folder;
  const fs::path& dir = folder.path();
  const std::array<Version, 2> versions{version(0), version(1)};
  // The kills fall anywhere within about three rounds of saving, however
  // fast this machine and this build save.
  const auto started = std::chrono::steady_clock::now();
  save(dir, versions[1]);
  save(dir, versions[0]);
  const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  std::mt19937 random(20261213);
  std::array<int, 2> seen{};
  for (int kill = 0; kill < 100; ++kill) {
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      try {
        for (int v = 1;; v = 1 - v) save(dir, versions[v]);
      } catch (...) {
        ::_exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (3 * round.count() + 1000)));
    ASSERT_EQ(::kill(writer, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    try {
      const std::array<int, 3> found = versions_in(dir, versions);
      for (int f = 0; f < 3; ++f)
        ASSERT_NE(found[f], -1) << "after kill " << kill << ": file " << f << " is of neither version";
      ++seen[found[0]];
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
