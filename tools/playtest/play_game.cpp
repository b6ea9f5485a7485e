/*
 * Plays one seeded game with a bot, one placement at a time. After each placement it reads the
 * game's live state to note the size of the chain, the first piece at each level and under each
 * fall threshold, and the fall interval. The final totals are copied out once the game ends or
 * reaches max_pieces.
 */
#include "game_record.h"

#include <numeric>

namespace pirukan::playtest {
namespace {
int total(const std::array<std::int16_t, molecule_kind_count>& counts) {
  return std::accumulate(counts.begin(), counts.end(), 0);
}
}  // namespace

GameRecord play_game(const AtomTable& table, bool fluorine,
                     Player player, std::uint64_t seed, int max_pieces) {
  FastGame game(table, fluorine, seed);
  // The chooser's seed is the game seed xored with a fixed constant, so its random stream is not
  // the same as the game's.
  Chooser chooser(player, seed ^ 0x5bd1e995u);
  GameRecord r;
  const Play& m = game.game();
  // These are references to live state, so each read after place sees the new values.
  const PlayState& now = m.state();
  while (!game.over() && game.pieces() < max_pieces) {
    const int made_before = total(now.molecule_counts);
    game.place(chooser.column(game));
    const int n = game.pieces();
    // The molecules made by this one placement: 7 before and 9 after is a chain of 2, counted in
    // chains[2]. Six or more go into chains[5].
    const int made = total(now.molecule_counts) - made_before;
    if (made > 0) ++r.chains[std::min(made, 5)];
    r.max_chain = std::max(r.max_chain, made);
    // Every level up to the current one is marked, so a jump from level 0 to 2 gives levels 1 and
    // 2 the same piece.
    for (int level = pool_level(now.score, false); level > 0; --level)
      if (r.level_piece[level] < 0) r.level_piece[level] = n;
    if (now.fall_suppression <= 100 && r.piece_100ms < 0) r.piece_100ms = n;
    if (now.fall_suppression <= 1 && r.piece_1ms < 0) r.piece_1ms = n;
    r.fall.push_back(now.fall_suppression);
  }
  r.pieces = game.pieces();
  r.capped = !game.over();
  r.score = now.score;
  for (int k = 0; k < molecule_kind_count; ++k) r.kinds[k] = now.molecule_counts[k];
  r.molecules = total(now.molecule_counts);
  return r;
}

}  // namespace pirukan::playtest
