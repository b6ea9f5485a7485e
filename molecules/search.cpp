#include "molecules/search.h"

#include <array>

namespace pirukan {

std::optional<Found> 分子検索(const AtomGrid& b, const KindSwitches& on, CellMask changed) {
  // The special figures first, since their atoms would otherwise go to
  // smaller molecules; the pairs last.
  static constexpr std::array<Search, 7> pass_order{
      フラーレン検索, 水素核融合検索, 酢酸検索, 直線型検索,
      あるもの検索, 三個炭素化合物検索, 二個検索};
  for (Search search : pass_order)
    if (auto f = search(b, on, changed)) return f;
  return std::nullopt;
}

}  // namespace pirukan
