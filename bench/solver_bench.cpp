// The stage solver: the whole shipped course, and one wide stage whose
// search runs into its bound, as positions searched per second. Compare
// with the searches of one resolution pass above: a position costs a
// restore, the steering keys, a drop and a whole resolution for each of its
// moves, plus the table of seen positions.
#include <benchmark/benchmark.h>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "platform/data_folder.h"
#include "datafiles/stage_file.h"
#include "solver/search.h"

namespace pirukan::solve {
namespace {
const std::filesystem::path shipped = std::filesystem::path(PIRUKAN_SOURCE_DIR) / data_folder_name;

Result solve(const std::filesystem::path& stage, const Limits& limits) {
  const StageRecord record = read_stage_file(stage, most_falling_for_game);
  StagePlay play({shipped, std::nullopt, stage});
  return Solver(play, record.falling_count(), limits).solve();
}

void report(benchmark::State& state, std::size_t positions, double seconds) {
  state.counters["positions"] = double(positions);
  state.counters["positions/s"] = benchmark::Counter(double(positions) / seconds);
}

void WholeCourse(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t positions = 0;
    double seconds = 0;
    for (int n = first_stage; n <= last_stage; ++n) {
      const Result r = solve(stage_file_path(shipped, n), {});
      if (r.verdict != Verdict::solved) return state.SkipWithError("a stage has no solution");
      positions += r.positions;
      seconds += r.seconds;
    }
    report(state, positions, seconds);
  }
}
BENCHMARK(WholeCourse)->Unit(benchmark::kMillisecond);

// Twelve mixed pieces on an almost empty board and a goal they cannot
// meet: the search runs until its time is up.
void WideStage(benchmark::State& state) {
  const std::filesystem::path stage = std::filesystem::temp_directory_path() / "pirukan-wide-stage.dat";
  StageRecord r;
  r.stage_comment = "最短?手、ヒント：";
  r.falling_list = {"H", "O", "C", "N", "S", "Cl", "F", "H", "O", "C", "N", "S"};
  r.stage_drop_text = drop_text_for(r.falling_list);
  r.goal_type = GoalType::molecule;
  r.goal_target = 50;
  write_data_file(stage, stage_lines(r));
  Limits limits;
  limits.seconds = 2;
  for (auto _ : state) {
    const Result res = solve(stage, limits);
    report(state, res.positions, res.seconds);
  }
  std::filesystem::remove(stage);
}
BENCHMARK(WideStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pirukan::solve
