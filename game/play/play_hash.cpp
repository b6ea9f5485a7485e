// A play's hash, from what most often tells two games apart: the board and
// its pieces, the falling atom, the pool and the list, the counts and the
// goal. Equal plays hash alike; the rest of the state only decides equality.
#include "game/play/play.h"

namespace pirukan {
namespace {
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}
}  // namespace

std::size_t Play::hash() const {
  std::uint64_t h = 0;
  for (int i = 0; i < label_count; ++i) h = mix(h, board.code(i));
  for (int x = 1; x <= columns; ++x) h = mix(h, std::uint64_t(next_free_row[x]));
  for (PieceCode c : atom_pool) h = mix(h, c);
  for (std::int64_t v : {std::int64_t(fall_x), std::int64_t(fall_y), std::int64_t(fall_step),
                         std::int64_t(falling_count), std::int64_t(falling_next), std::int64_t(landings),
                         std::int64_t(chain_count), std::int64_t(score), std::int64_t(energy),
                         std::int64_t(fall_suppression), std::int64_t(time_left), std::int64_t(goal_type),
                         std::int64_t(goal_target), std::int64_t(goal_number), std::int64_t(quota_mode),
                         std::int64_t(clocks_.fall), std::int64_t(clocks_.pass), std::int64_t(clocks_.frame)})
    h = mix(h, std::uint64_t(v));
  // The last steps of splitmix64 spread every bit over the whole word.
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
  return std::size_t(h ^ (h >> 31));
}

}  // namespace pirukan
