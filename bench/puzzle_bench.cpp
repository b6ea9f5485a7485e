// Puzzles made on demand (generator/puzzle.h), for each goal kind and level
// from a fixed set of seeds: the median, the 95th percentile and the
// longest time to make one on one core, and how many the benchmark's own
// cap stopped (counted at the cap, so the figures are then at least that).
// Then how soon a stop takes effect while a puzzle is being made.
// Peak memory: run under /usr/bin/time -v with --benchmark_filter=Puzzle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "generator/puzzle.h"

namespace {
using namespace pirukan;
using namespace pirukan::generator;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// range(0): the goal (0 a molecule, 1 a chain, 2 clear, each drawn from the
// seed); range(1): the level; range(2): the seeds; range(3): the cap in
// seconds.
void BM_MakePuzzle(benchmark::State& state) {
  static constexpr std::array<GoalType, 3> goals{GoalType::molecule, GoalType::chain, GoalType::clear};
  const PuzzleGoal goal{goals[std::size_t(state.range(0))], goals[std::size_t(state.range(0))] == GoalType::clear ? 0 : -1};
  const Level level = Level(state.range(1));
  const double cap = double(state.range(3));
  std::vector<double> times;
  int stopped = 0;
  long long drawn = 0;
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= std::uint64_t(state.range(2)); ++seed) {
      std::atomic<bool> stop{false};
      const Clock::time_point began = Clock::now();
      const MadePuzzle made = make_puzzle(PuzzleOrder{goal, level, seed}, [&](const PuzzleProgress&) {
        if (seconds_since(began) > cap) stop = true;
      }, stop);
      times.push_back(std::min(seconds_since(began), cap));
      stopped += made.stopped;
      drawn += made.drawn;
    }
  }
  state.counters["median_s"] = percentile(times, 0.5);
  state.counters["p95_s"] = percentile(times, 0.95);
  state.counters["max_s"] = percentile(times, 1);
  state.counters["stopped"] = stopped;
  state.counters["drawn_each"] = double(drawn) / double(times.size());
}
BENCHMARK(BM_MakePuzzle)
    ->ArgNames({"goal", "level", "seeds", "cap"})
    ->ArgsProduct({{0, 1, 2}, {0}, {15}, {30}})
    ->ArgsProduct({{0, 1, 2}, {1}, {15}, {30}})
    ->ArgsProduct({{0, 1, 2}, {2}, {7}, {40}})
    ->ArgsProduct({{0, 1, 2}, {3}, {3}, {60}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// A puzzle that takes long (water at 難しい) is stopped at several moments
// after it began; the time from the stop to make_puzzle's return.
void BM_PuzzleStopTakesEffect(benchmark::State& state) {
  std::vector<double> waits;
  for (auto _ : state) {
    for (int after_ms : {50, 200, 450, 700, 1100, 1600}) {
      std::atomic<bool> stop{false};
      Clock::time_point stopped_at;
      std::thread making([&] { make_puzzle(PuzzleOrder{{GoalType::molecule, 12}, Level::hard, 1}, {}, stop); });
      std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
      stopped_at = Clock::now();
      stop = true;
      making.join();
      waits.push_back(seconds_since(stopped_at) * 1000);
    }
  }
  state.counters["median_ms"] = percentile(waits, 0.5);
  state.counters["max_ms"] = percentile(waits, 1);
}
BENCHMARK(BM_PuzzleStopTakesEffect)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
