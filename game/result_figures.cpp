#include "game/result_figures.h"

#include <cmath>

namespace pirukan {

ResultFigures result_figures(const std::array<std::int16_t, molecule_kind_count>& counts,
                             std::int64_t score, int max_chain, int board_clears) {
  const auto c = [&counts](int k) { return std::int64_t(counts[k]); };
  ResultFigures f;
  for (int k = 0; k <= last_molecule_kind; ++k) f.molecule_total += c(k);
  for (int k = 25; k <= 50; ++k)
    if (k != 37 && k != 40 && k != 41 && k != 49) f.advanced_total += c(k);
  for (int k : {11, 20, 22, 31, 35, 36, 37, 50}) f.mania_total += c(k);
  // Hydrogen with oxygen and fluorine with water are the dangerous pairs;
  // oxygen and nitrogen count against.
  f.danger_total = c(1) * c(0) + c(3) + c(7) + c(10) + 2 * c(11) + c(15) + c(16) + c(17) +
                   c(25) + c(27) + c(32) + 2 * c(35) + c(39) + c(37) * c(12) - c(0) - c(2) +
                   c(41) + c(46) + 2 * c(47) + c(49) + c(50);

  // Real divisions, each share taken before it is scaled; Int rounds down.
  const double per = double(f.molecule_total + 1);
  const double chain = max_chain;
  f.gamer = std::int64_t(std::floor(double(score) * chain * chain / 1e6 +
                                    double(f.advanced_total) / per * 50)) +
            board_clears;
  f.mania = 2 * std::int64_t(std::floor(double(f.mania_total) / per * 200));
  f.danger = 2 * std::int64_t(std::floor(double(f.danger_total) / per * 200));
  return f;
}

}  // namespace pirukan
