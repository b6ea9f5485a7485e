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

void run(benchmark::State& state, const Board& b, CellMask changed = every_cell) {
  const KindSwitches on = KindSwitches::all();
  for (auto _ : state) benchmark::DoNotOptimize(分子検索(b, on, changed));
}

void FullBoardWithoutMolecule(benchmark::State& state) {
  const Board b = board_of(no_molecule);
  if (分子検索(b, KindSwitches::all()))
    return state.SkipWithError("board holds a molecule");
  run(state, b);
}
BENCHMARK(FullBoardWithoutMolecule);

// The same board after a landing on the middle column's top: only the
// cells that can see it are tried, as the solver's searches do.
void FullBoardOneCellChanged(benchmark::State& state) {
  run(state, board_of(no_molecule), cell_bit(3, rows));
}
BENCHMARK(FullBoardOneCellChanged);

void OnlyPairInTheLastPlace(benchmark::State& state) {
  const Board b = board_of(last_pair);
  const KindSwitches on = KindSwitches::all();
  for (Search earlier : {フラーレン検索, 水素核融合検索, 酢酸検索, 直線型検索,
                         あるもの検索, 三個炭素化合物検索})
    if (earlier(b, on, every_cell))
      return state.SkipWithError("an earlier search finds it");
  const auto found = 二個検索(b, on);
  if (!found || found->cells != std::vector<Cell>{{4, 1}, {5, 1}})
    return state.SkipWithError("the pair is not the last one");
  run(state, b);
}
BENCHMARK(OnlyPairInTheLastPlace);

}  // namespace
}  // namespace pirukan
