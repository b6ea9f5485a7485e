// The smallest molecules, found by arithmetic: the product of two prime codes
// names an unordered pair of atoms, and is 0 when either cell holds no atom.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "molecules/search.h"

namespace pirukan {
namespace {

struct ProductTest {
  int product;
  int kind;
};

// Two cells side by side, in the order they are tried.
constexpr std::array<ProductTest, 13> pair_tests{{
    {4, 1},     // H H 水素
    {9, 0},     // O O 酸素
    {49, 2},    // N N 窒素
    {21, 7},    // O N 一酸化窒素
    {33, 5},    // O S 一酸化硫黄
    {55, 6},    // C S 一硫化炭素
    {15, 10},   // O C 一酸化炭素
    {39, 8},    // O Cl 一酸化塩素
    {169, 3},   // Cl Cl 塩素
    {26, 4},    // H Cl 塩化水素
    {289, 37},  // F F 弗素
    {34, 23},   // H F 弗化水素
    {221, 9},   // Cl F 弗化塩素
}};

// The two ends of a straight run of three around a C.
constexpr std::array<ProductTest, 5> run_tests{{
    {14, 11},   // H N シアン化水素
    {119, 40},  // N F 弗化シアン
    {91, 20},   // N Cl 塩化シアン
    {9, 14},    // O O 二酸化炭素
    {121, 22},  // S S 二硫化炭素
}};

// Two given cells have one product, so at most one test can match.
template <std::size_t n>
std::optional<int> matching_kind(const std::array<ProductTest, n>& tests,
                                 int product, const KindSwitches& on) {
  for (const ProductTest& t : tests)
    if (t.product == product && on.enabled(t.kind)) return t.kind;
  return std::nullopt;
}

int code(const Board& b, Cell c) { return b.番号取得(c.x, c.y); }

std::optional<Found> pair_at(const Board& b, const KindSwitches& on,
                             Cell anchor, Cell second) {
  if (auto k = matching_kind(pair_tests, code(b, anchor) * code(b, second), on))
    return Found{*k, {}, {anchor, second}};
  return std::nullopt;
}

std::optional<Found> run_at(const Board& b, const KindSwitches& on, Cell end1,
                            Cell middle, Cell end2) {
  if (auto k = matching_kind(run_tests, code(b, end1) * code(b, end2), on))
    return Found{*k, {}, {end1, middle, end2}};
  return std::nullopt;
}

// The pair of the anchor and the cell to its right.
std::optional<Found> 積で検索横(const Board& b, const KindSwitches& on, int x,
                                int y) {
  return pair_at(b, on, {x, y}, {x + 1, y});
}

// The pair of the anchor and the cell below it.
std::optional<Found> 積で検索縦(const Board& b, const KindSwitches& on, int x,
                                int y) {
  return pair_at(b, on, {x, y}, {x, y - 1});
}

// (x, y) is the middle C; the caller has checked it.
std::optional<Found> 炭素化合物検索横(const Board& b, const KindSwitches& on,
                                      int x, int y) {
  return run_at(b, on, {x - 1, y}, {x, y}, {x + 1, y});
}

std::optional<Found> 炭素化合物検索縦(const Board& b, const KindSwitches& on,
                                      int x, int y) {
  return run_at(b, on, {x, y - 1}, {x, y}, {x, y + 1});
}

}  // namespace

std::optional<Found> 二個検索(const Board& b, const KindSwitches& on) {
  for (int y = rows; y >= 1; --y)
    for (int x = 1; x <= columns; ++x) {
      if (auto f = 積で検索横(b, on, x, y)) return f;
      if (auto f = 積で検索縦(b, on, x, y)) return f;
    }
  return std::nullopt;
}

std::optional<Found> 三個炭素化合物検索(const Board& b,
                                        const KindSwitches& on) {
  for (int y = rows; y >= 1; --y)
    for (int x = 1; x <= columns; ++x) {
      if (b.記号取得(x, y) != "C") continue;
      if (auto f = 炭素化合物検索横(b, on, x, y)) return f;
      if (auto f = 炭素化合物検索縦(b, on, x, y)) return f;
    }
  return std::nullopt;
}

void 五個消滅(std::vector<Cell>& cells, int x, int y) {
  cells.insert(cells.end(),
               {{x, y}, {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
}

}  // namespace pirukan
