#pragma once
// The figures of the result window, from one game's statistics. The
// counters are 16-bit, but their sums and products are held in 64 bits so
// that no total wraps round.
#include <array>
#include <cstdint>

#include "molecules/catalogue.h"

namespace pirukan {

struct ResultFigures {
  std::int64_t molecule_total = 0, advanced_total = 0, mania_total = 0, danger_total = 0;
  std::int64_t gamer = 0, mania = 0, danger = 0;
};

ResultFigures result_figures(const std::array<std::int16_t, molecule_kind_count>& counts,
                             std::int64_t score, int max_chain, int board_clears);

}  // namespace pirukan
