#include "playouts.h"

#include <set>

#include "solver/stage_play.h"

namespace pirukan::generator {
namespace {
constexpr int plays = 400;
// Wins out of `plays` that a chance of one in a thousand would reach about
// once in a million candidates: more refuse the candidate.
constexpr int most_wins_below_a_thousandth = 4;
// The diamonds after the list a play goes on for, as the walk does for a few.
constexpr int diamonds_played = 2;
}  // namespace

bool plainly_easy(const StageRecord& stage, const Filters& filters, Rng& rng) {
  const bool counts_chance = filters.max_random < 1e-3 * 1.0001;
  const bool counts_first = filters.max_first == 1;
  if (!counts_chance && !counts_first) return false;
  solve::StagePlay play(stage, std::nullopt);
  if (play.over_at_start()) return false;  // the walk says what such a stage is
  int wins = 0;
  std::set<int> winning_first;
  for (int n = 0; n < plays; ++n) {
    play.game() = play.start();
    const int first = std::uniform_int_distribution<int>(1, columns)(rng);
    for (int drop = 0, x = first; drop < stage.falling_count() + diamonds_played; ++drop) {
      const solve::Landing l = play.drop(x);
      if (l == solve::Landing::cleared) {
        ++wins;
        winning_first.insert(first);
        break;
      }
      if (l != solve::Landing::settled) break;  // over, or a column out of reach: a loss
      x = std::uniform_int_distribution<int>(1, columns)(rng);
    }
    if (counts_first && winning_first.size() > 1) return true;
    if (counts_chance && wins > most_wins_below_a_thousandth) return true;
  }
  return false;
}

}  // namespace pirukan::generator
