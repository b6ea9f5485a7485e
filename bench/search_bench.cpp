// One resolution pass's searches on the boards that cost the most: every
// search has to run to its end.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "molecules/search.h"
#include "tests/base/board_picture.h"

namespace pirukan {
namespace {

class AllKinds : public KindSwitches {
 public:
  bool enabled(int) const override { return true; }
  bool stable_set_chosen() const override { return false; }
};

using testing::board_of;

// A full board without a molecule. It holds no O: an O fits beside nothing
// but H and F, and two of those around it make a molecule.
const testing::Picture no_molecule{
    "N S N Cl C",
    "F S F N Cl",
    "S N S S N",
    "H S S F S",
    "N S S S N",
    "S S S Cl S",
    "N F N S N",
    "H N F N F",
};

// A full board whose one molecule is the Cl-O pair in the bottom right
// corner, the last pair the last search looks at.
const testing::Picture last_pair{
    "S S Cl C H",
    "N S N F C",
    "F S H S F",
    "N S S N C",
    "S N S S H",
    "S S S N C",
    "N F S S F",
    "S S N Cl O",
};

void run(benchmark::State& state, const Board& b) {
  const AllKinds on;
  for (auto _ : state) benchmark::DoNotOptimize(分子検索(b, on));
}

void FullBoardWithoutMolecule(benchmark::State& state) {
  const Board b = board_of(no_molecule);
  if (分子検索(b, AllKinds{}))
    return state.SkipWithError("board holds a molecule");
  run(state, b);
}
BENCHMARK(FullBoardWithoutMolecule);

void OnlyPairInTheLastPlace(benchmark::State& state) {
  const Board b = board_of(last_pair);
  const AllKinds on;
  for (Search earlier : {フラーレン検索, 水素核融合検索, 酢酸検索, 直線型検索,
                         あるもの検索, 三個炭素化合物検索})
    if (earlier(b, on))
      return state.SkipWithError("an earlier search finds it");
  const auto found = 二個検索(b, on);
  if (!found || found->cells != std::vector<Cell>{{4, 1}, {5, 1}})
    return state.SkipWithError("the pair is not the last one");
  run(state, b);
}
BENCHMARK(OnlyPairInTheLastPlace);

}  // namespace
}  // namespace pirukan
