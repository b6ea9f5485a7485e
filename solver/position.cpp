#include "position.h"

#include <algorithm>
#include <stdexcept>

namespace pirukan::solve {
namespace {
constexpr int label_slots = label_count;  // the 40 cells and the three pieces
constexpr int slots = label_slots + pool_size;
static_assert(slots <= 64);
constexpr int code_limit = 16;
constexpr int energy_shift = 37;
constexpr std::int64_t energy_limit = std::int64_t(1) << (64 - energy_shift);

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}
}  // namespace

std::size_t Position::hash() const {
  std::uint64_t h = rest;
  for (std::uint64_t w : symbols) h = mix(h, w);
  // The last steps of splitmix64 spread every bit over the whole word.
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ULL;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebULL;
  return std::size_t(h ^ (h >> 31));
}

std::int32_t Position::energy() const { return std::int32_t(rest >> energy_shift); }

PositionCodec::PositionCodec(const Play& start) : start_(start) {
  // The rules only make pieces of the game, whose codes are below 10: the
  // stage's own texts are all the board learns.
  for (int i = 0; i < label_slots; ++i)
    if (start.state().board.code(i) >= code_limit) throw std::runtime_error("the stage holds more than 16 different pieces");
  for (PieceCode c : start.state().atom_pool)
    if (c >= code_limit) throw std::runtime_error("the stage holds more than 16 different pieces");
}

Position PositionCodec::pack(const KernelState& m) const {
  Position p;
  // Word by word, each filled from its last slot down: a position is packed
  // for every move tried, so no shift varies.
  for (int word = 0; word < 4; ++word) {
    std::uint64_t w = 0;
    for (int slot = std::min(16 * word + 15, slots - 1); slot >= 16 * word; --slot)
      w = w << 4 | (slot < label_slots ? m.labels[slot] : m.pool[slot - label_slots]);
    p.symbols[word] = w;
  }
  for (int x = 1; x <= columns; ++x) p.rest |= std::uint64_t(m.free_row[x]) << (4 * (x - 1));
  p.rest |= std::uint64_t(m.falling_count) << 20;
  p.rest |= std::uint64_t(m.falling_next) << 28;
  p.rest |= std::uint64_t(m.goal_armed) << 36;
  if (m.energy < 0 || m.energy >= energy_limit)
    throw std::runtime_error("the energy " + std::to_string(m.energy) + " is out of the solver's range");
  p.rest |= std::uint64_t(m.energy) << energy_shift;
  return p;
}

KernelState PositionCodec::unpack(const Position& pos) const {
  KernelState s;
  for (int word = 0; word < 4; ++word) {
    std::uint64_t w = pos.symbols[word];
    for (int slot = 16 * word; slot < std::min(16 * word + 16, slots); ++slot, w >>= 4) {
      const auto c = PieceCode(w & 15);
      if (slot < label_slots)
        s.labels[slot] = c;
      else
        s.pool[slot - label_slots] = c;
    }
  }
  for (int x = 1; x <= columns; ++x) s.free_row[x] = std::int8_t(pos.rest >> (4 * (x - 1)) & 15);
  s.falling_count = std::uint8_t(pos.falling_count());
  s.falling_next = std::uint8_t(pos.falling_next());
  s.goal_armed = (pos.rest >> 36 & 1) != 0;
  s.energy = pos.energy();
  return s;
}

void PositionCodec::unpack(const Position& pos, Play& p) const {
  p = start_;
  PlayState s = start_.state();
  put(unpack(pos), s);
  p.put(s);
}

bool PositionCodec::only_diamonds_left(const Position& p) const {
  for (int slot : {int(falling_atom), int(next_atom), int(second_next_atom)})
    if (p.symbol(slot) != diamond_code) return false;
  for (int i = 0; i < pool_size; ++i)
    if (p.symbol(label_slots + i) != diamond_code) return false;
  return true;
}

}  // namespace pirukan::solve
