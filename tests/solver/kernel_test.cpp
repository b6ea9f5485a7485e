// The search's kernel against the play engine: from the same position, every
// conversion key and every drop must leave the same position and end the
// same way (settled, cleared, over, unreachable). Checked over the first
// positions of every shipped stage and the benchmark's stages, and over
// random boards thick with atoms, random lists, energies and goals, so that
// molecules, chains, conversions, graphite and diamonds all occur.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <random>
#include <unordered_set>

#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "platform/data_folder.h"
#include "platform/key_codes.h"
#include "solver/position.h"
#include "solver/stage_kernel.h"
#include "solver/stage_play.h"
#include "tests/solver/random_goal.h"

namespace pirukan::solve {
namespace {

const std::filesystem::path source = PIRUKAN_SOURCE_DIR;
constexpr std::array<int, 5> conversion_keys{vk::f5, vk::f6, vk::f7, vk::f8, vk::f12};

struct PositionHash {
  std::size_t operator()(const Position& p) const { return p.hash(); }
};

// One stage played both ways from any of its positions.
class Twins {
 public:
  explicit Twins(const StageRecord& stage)
      : play_(stage, std::nullopt),
        codec_(play_.start()),
        kernel_(play_.start().options().kinds, play_.start().state().goal_type, play_.start().state().goal_target) {}

  bool over_at_start() const { return play_.over_at_start(); }
  const PositionCodec& codec() const { return codec_; }
  Position start() const { return codec_.pack(play_.start()); }

  // The key on both; false when both refused it. The positions after it
  // must agree.
  bool convert(const Position& from, int key, Position& after) {
    codec_.unpack(from, play_.game());
    const bool engine = play_.convert(key);
    KernelState s = codec_.unpack(from);
    const bool kernel = kernel_.convert(s, key);
    EXPECT_EQ(engine, kernel) << "key " << key;
    if (!engine || !kernel) return false;
    after = codec_.pack(play_.game());
    EXPECT_EQ(after, codec_.pack(s)) << "key " << key;
    ++keys_run;
    return true;
  }

  // The drop on both, the kernel told `changed` (every cell, or none for a
  // settled board with the cells the keys changed); the landings and the
  // positions after them must agree.
  Landing drop(const Position& from, int x, CellMask changed, Position& after) {
    codec_.unpack(from, play_.game());
    const Landing engine = play_.drop(x);
    KernelState s = codec_.unpack(from);
    s.changed = changed;
    const Landing kernel = kernel_.drop(s, x);
    EXPECT_EQ(int(engine), int(kernel)) << "column " << x;
    ++endings[std::size_t(engine)];
    if (engine == Landing::settled && kernel == Landing::settled) {
      after = codec_.pack(play_.game());
      EXPECT_EQ(after, codec_.pack(s)) << "column " << x;
    }
    return engine;
  }

  // How often each kind of landing and an accepted key occurred, so that a
  // test can tell that it met them all.
  static inline std::array<int, 4> endings{};
  static inline int keys_run = 0;

 private:
  StagePlay play_;
  PositionCodec codec_;
  StageKernel kernel_;
};

// The cells where two positions' boards differ.
CellMask differing_cells(const PositionCodec& codec, const Position& a, const Position& b) {
  const KernelState sa = codec.unpack(a), sb = codec.unpack(b);
  CellMask m = 0;
  for (int i = 0; i < cell_count; ++i)
    if (sa.labels[i] != sb.labels[i]) m |= CellMask(1) << i;
  return m;
}

// Breadth-first from `start` over up to `most` positions: every key alone,
// then every column from each, the kernel once told every cell and once
// only the cells the key changed on a board that settled.
int compare_from(Twins& t, const Position& start, std::size_t most) {
  std::deque<std::pair<Position, bool>> queue{{start, false}};
  std::unordered_set<Position, PositionHash> seen{start};
  int compared = 0;
  while (!queue.empty() && seen.size() < most) {
    const auto [here, settled] = queue.front();
    queue.pop_front();
    std::vector<Position> froms{here};
    for (int key : conversion_keys) {
      Position after;
      if (t.convert(here, key, after)) froms.push_back(after);
    }
    for (const Position& from : froms) {
      const CellMask changed = settled ? differing_cells(t.codec(), here, from) : every_cell;
      for (int x = 1; x <= columns; ++x) {
        Position after;
        if (t.drop(from, x, every_cell, after) == Landing::settled && seen.insert(after).second)
          queue.push_back({after, true});
        Position again;
        t.drop(from, x, changed, again);
        ++compared;
        if (testing::Test::HasFailure()) return compared;
      }
    }
  }
  return compared;
}

TEST(StageKernel, AgreesWithTheEngineOnEveryShippedAndBenchmarkStage) {
  std::vector<std::filesystem::path> files;
  for (int n = first_stage; n <= last_stage; ++n) files.push_back(stage_file_path(source / data_folder_name, n));
  for (const auto& f : std::filesystem::directory_iterator(source / "bench" / "stages")) files.push_back(f.path());
  for (const auto& f : files) {
    SCOPED_TRACE(f.string());
    Twins t(read_stage_file(f, most_falling_for_game));
    EXPECT_GT(compare_from(t, t.start(), 400), 0);
    if (HasFailure()) return;
  }
}

// A random stage: columns of random height, mostly the atoms that make
// molecules, some graphite and diamonds, a list of up to 12 pieces and a
// random goal.
StageRecord random_stage(std::mt19937& rng) {
  static constexpr std::array<const char*, 12> symbols{"H", "H", "H", "O", "O", "C", "N", "S", "Cl", "F", "◆", "◇"};
  auto pick = [&] { return symbols[std::uniform_int_distribution<std::size_t>(0, symbols.size() - 1)(rng)]; };
  StageRecord r;
  for (int x = 1; x <= columns; ++x) {
    const int height = std::uniform_int_distribution<int>(0, x == 3 ? rows - 2 : rows)(rng);
    r.next_free_row[x - 1] = height + 1;
    for (int y = 1; y <= height; ++y) r.board[cell_index(x, y)] = pick();
  }
  // Now and then a middle column of diamonds one short of the top, which a
  // drop there fills: the game is over.
  if (std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
    r.next_free_row[2] = rows;
    for (int y = 1; y < rows; ++y) r.board[cell_index(3, y)] = "◆";
  }
  const int pieces = std::uniform_int_distribution<int>(1, 12)(rng);
  for (int i = 0; i < pieces; ++i) r.falling_list.push_back(pick());
  give_random_goal(r, rng, 4);
  return r;
}

TEST(StageKernel, AgreesWithTheEngineOnRandomBoardsWithEnergy) {
  std::mt19937 rng(20261213);
  int compared = 0;
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    const StageRecord stage = random_stage(rng);
    Twins t(stage);
    if (t.over_at_start()) continue;
    // The energy decides which keys run and is changed by fusions and
    // chains: from none to just below the point where it turns into points.
    KernelState s = t.codec().unpack(t.start());
    s.energy = std::array{0, 60, 150, 320, 9990}[std::size_t(i % 5)];
    SCOPED_TRACE(i);
    compared += compare_from(t, t.codec().pack(s), 12);
  }
  EXPECT_GT(compared, 10000);
  for (int ending : Twins::endings) EXPECT_GT(ending, 100);
  EXPECT_GT(Twins::keys_run, 1000);
}

}  // namespace
}  // namespace pirukan::solve
