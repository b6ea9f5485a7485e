// The stage solver over a fixed set of stages, as positions searched per
// CPU-second: the whole shipped course, a stage of seven and one of fourteen
// least moves (the latter with a conversion key), a twelve-piece chain goal
// and a twelve-piece mixed stage that have no solution, the last searched
// whole (about 1.7 million positions). Compare with the searches of one
// resolution pass above: a position costs a drop and a resolution for each
// of its moves, the conversion keys tried, and the table of seen positions.
// The rating walks every position within reach instead of stopping at the
// first solution, and keeps every move: rated are the whole course and the
// stages of seven and fourteen moves.
#include <benchmark/benchmark.h>

#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "platform/data_folder.h"
#include "solver/rating.h"
#include "solver/search.h"

namespace pirukan::solve {
namespace {
const std::filesystem::path source = PIRUKAN_SOURCE_DIR;
const std::filesystem::path shipped = source / data_folder_name;
const std::filesystem::path stages = source / "bench" / "stages";

// The positions of one iteration, and per CPU-second: each iteration
// searches the same positions, so the rate is theirs times the iterations
// over the CPU time of them all.
void count_positions(benchmark::State& state, std::size_t positions) {
  state.counters["positions"] = double(positions);
  state.counters["positions/s"] =
      benchmark::Counter(double(positions), benchmark::Counter::kIsIterationInvariantRate);
}

Result solve(const std::filesystem::path& stage) {
  const StageRecord record = read_stage_file(stage, most_falling_for_game);
  StagePlay play(record, std::nullopt);
  return Solver(play, record.falling_count(), {}).solve();
}

void search(benchmark::State& state, const std::vector<std::filesystem::path>& files,
            Verdict expected) {
  for (auto _ : state) {
    std::size_t positions = 0;
    for (const auto& f : files) {
      const Result r = solve(f);
      if (r.verdict != expected) return state.SkipWithError(("unexpected verdict: " + f.string()).c_str());
      positions += r.positions;
    }
    count_positions(state, positions);
  }
}

void WholeCourse(benchmark::State& state) {
  std::vector<std::filesystem::path> files;
  for (int n = first_stage; n <= last_stage; ++n) files.push_back(stage_file_path(shipped, n));
  search(state, files, Verdict::solved);
}
BENCHMARK(WholeCourse)->Unit(benchmark::kMillisecond);

void SevenAndFourteenMoves(benchmark::State& state) {
  search(state, {stages / "seven_moves.dat", stages / "fourteen_moves.dat"}, Verdict::solved);
}
BENCHMARK(SevenAndFourteenMoves)->Unit(benchmark::kMillisecond);

void TwelvePiecesChainNoSolution(benchmark::State& state) {
  search(state, {stages / "twelve_pieces_no_solution.dat"}, Verdict::no_solution);
}
BENCHMARK(TwelvePiecesChainNoSolution)->Unit(benchmark::kMillisecond);

void TwelvePiecesMixedNoSolution(benchmark::State& state) {
  search(state, {stages / "twelve_mixed_no_solution.dat"}, Verdict::no_solution);
}
BENCHMARK(TwelvePiecesMixedNoSolution)->Unit(benchmark::kMillisecond)->Iterations(1);

void rate_all(benchmark::State& state, const std::vector<std::filesystem::path>& files) {
  for (auto _ : state) {
    std::size_t positions = 0;
    for (const auto& f : files) {
      const StageRecord record = read_stage_file(f, most_falling_for_game);
      StagePlay play(record, std::nullopt);
      const StageRating r = rate(play, record.falling_count(), {});
      if (r.verdict != Verdict::solved) return state.SkipWithError(("unexpected verdict: " + f.string()).c_str());
      positions += r.positions;
    }
    count_positions(state, positions);
  }
}

void RateWholeCourse(benchmark::State& state) {
  std::vector<std::filesystem::path> files;
  for (int n = first_stage; n <= last_stage; ++n) files.push_back(stage_file_path(shipped, n));
  rate_all(state, files);
}
BENCHMARK(RateWholeCourse)->Unit(benchmark::kMillisecond);

void RateSevenMoves(benchmark::State& state) { rate_all(state, {stages / "seven_moves.dat"}); }
BENCHMARK(RateSevenMoves)->Unit(benchmark::kMillisecond);

void RateFourteenMoves(benchmark::State& state) { rate_all(state, {stages / "fourteen_moves.dat"}); }
BENCHMARK(RateFourteenMoves)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace pirukan::solve
