// Quota mode's help as the game asks it: the answer of a hint or of the
// dead-end check (one search from the position on the board, bounded to
// the game's 32 MiB) over positions of every stage in the built data
// folder: each stage's start, the positions along one shortest solution, and
// the positions of a few random tries (fixed seed), dead ends among them.
// Reports the median and the worst answer in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "platform/data_folder.h"
#include "solver/advisor.h"
#include "solver/search.h"

namespace pirukan::solve {
namespace {
// The CPU time of this thread, so that a machine busy with other work
// shows what an answer costs as well as how long it took.
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

const std::filesystem::path built = std::filesystem::path(PIRUKAN_BINARY_DIR) / data_folder_name;
constexpr int random_tries = 4;

// Plays moves from the stage's start, recording the position before each.
void record_along(StagePlay& play, const StageRecord& stage, const std::vector<Move>& moves,
                  std::vector<AdviceQuestion>& out) {
  play.game() = play.start();
  for (const Move& m : moves) {
    out.push_back({stage, SettingsRecord{}, play.game().state()});
    for (int key : m.keys) play.convert(key);
    if (play.drop(m.column) != Landing::settled) return;
  }
}

std::vector<AdviceQuestion> positions() {
  std::vector<AdviceQuestion> out;
  std::mt19937 random(20261213);
  for (int n = first_stage; n <= last_stage; ++n) {
    const std::filesystem::path file = stage_file_path(built, n);
    if (!std::filesystem::exists(file)) continue;
    const StageRecord stage = read_stage_file(file, most_falling_for_game);
    StagePlay play(stage, SettingsRecord{});
    if (play.over_at_start()) continue;
    record_along(play, stage, Solver(play, stage.falling_count(), {}).solve().solution, out);
    for (int t = 0; t < random_tries; ++t) {
      std::vector<Move> moves(stage.falling_count() + 2);
      for (Move& m : moves) m.column = std::uniform_int_distribution<int>(1, columns)(random);
      record_along(play, stage, moves, out);
    }
  }
  return out;
}

void AdviceOverShippedPositions(benchmark::State& state) {
  const std::vector<AdviceQuestion> questions = positions();
  std::vector<double> ms, cpu_ms;
  // Answers the bound of diamonds after the list or of memory left open.
  int unknown = 0;
  for (auto _ : state) {
    ms.clear();
    cpu_ms.clear();
    unknown = 0;
    for (const AdviceQuestion& q : questions) {
      const auto began = std::chrono::steady_clock::now();
      const double cpu_began = thread_cpu_ms();
      const Advice a = shortest_way_on(q);
      benchmark::DoNotOptimize(a);
      cpu_ms.push_back(thread_cpu_ms() - cpu_began);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
      unknown += a.kind == Advice::Kind::unknown;
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu_ms.begin(), cpu_ms.end());
  state.counters["positions"] = double(ms.size());
  state.counters["unknown"] = unknown;
  state.counters["median_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
  state.counters["worst_ms"] = ms.empty() ? 0 : ms.back();
  state.counters["median_cpu_ms"] = cpu_ms.empty() ? 0 : cpu_ms[cpu_ms.size() / 2];
  state.counters["worst_cpu_ms"] = cpu_ms.empty() ? 0 : cpu_ms.back();
}
BENCHMARK(AdviceOverShippedPositions)->Unit(benchmark::kMillisecond);

// For a stage of the player's making far beyond the course: the solver
// benchmark's large stages from their start, where the bound of 32 MiB
// may cut the search short (an unknown answer).
void AdviceOnLargeStages(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(PIRUKAN_SOURCE_DIR) / "bench" / "stages";
  std::vector<AdviceQuestion> questions;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const StageRecord stage = read_stage_file(entry.path(), most_falling_for_game);
    StagePlay play(stage, SettingsRecord{});
    questions.push_back({stage, SettingsRecord{}, play.start().state()});
  }
  int unknown = 0;
  double worst = 0;
  for (auto _ : state) {
    unknown = 0;
    for (const AdviceQuestion& q : questions) {
      const auto began = std::chrono::steady_clock::now();
      unknown += shortest_way_on(q).kind == Advice::Kind::unknown;
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
  }
  state.counters["stages"] = double(questions.size());
  state.counters["unknown"] = unknown;
  state.counters["worst_ms"] = worst;
}
BENCHMARK(AdviceOnLargeStages)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pirukan::solve
