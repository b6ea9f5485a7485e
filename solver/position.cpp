#include "position.h"

#include <stdexcept>

#include "board/atoms.h"
#include "game/main_window.h"

namespace pirukan::solve {
namespace {
constexpr int label_slots = label_count;  // the 40 cells and the three pieces
constexpr int slots = label_slots + pool_size;
static_assert(slots <= 64);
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

PositionCodec::PositionCodec(const GameSnapshot& start) : work_(start) {
  // The empty cell, the atoms and what the conversions and the vanishing
  // make, then whatever else the stage holds.
  symbols_ = {"", "H", "C", "O", "N", "S", "Cl", "F", std::string(diamond), std::string(graphite)};
  diamond_code_ = 8;
  auto learn = [this](const std::string& s) {
    for (const std::string& known : symbols_)
      if (known == s) return;
    if (symbols_.size() == 16)
      throw std::runtime_error("the stage holds more than 16 different pieces");
    symbols_.push_back(s);
  };
  for (int i = 0; i < label_slots; ++i) learn(start.board.text(i));
  for (const std::string& s : start.atom_pool) learn(s);
}

int PositionCodec::code(const std::string& symbol) const {
  for (std::size_t c = 0; c < symbols_.size(); ++c)
    if (symbols_[c] == symbol) return int(c);
  throw std::logic_error("a piece the stage did not hold: " + symbol);
}

Position PositionCodec::pack(const メイン& m) const {
  Position p;
  auto put = [&p](int slot, int c) { p.symbols[slot / 16] |= std::uint64_t(c) << (4 * (slot % 16)); };
  for (int i = 0; i < label_slots; ++i) put(i, code(m.board.text(i)));
  for (int i = 0; i < pool_size; ++i) put(label_slots + i, code(m.atom_pool[i]));
  for (int x = 1; x <= columns; ++x) p.rest |= std::uint64_t(m.next_free_row[x]) << (4 * (x - 1));
  p.rest |= std::uint64_t(m.falling_count) << 20;
  p.rest |= std::uint64_t(m.falling_next) << 28;
  p.rest |= std::uint64_t(m.goal_armed) << 36;
  if (m.energy < 0 || m.energy >= energy_limit)
    throw std::runtime_error("the energy " + std::to_string(m.energy) + " is out of the solver's range");
  p.rest |= std::uint64_t(m.energy) << energy_shift;
  return p;
}

const GameSnapshot& PositionCodec::unpack(const Position& p) {
  GameSnapshot& s = work_;
  for (int i = 0; i < label_slots; ++i) {
    const std::string& symbol = symbols_[p.symbol(i)];
    if (s.board.text(i) != symbol) s.board.set(i, symbol);
  }
  for (int i = 0; i < pool_size; ++i) s.atom_pool[i] = symbols_[p.symbol(label_slots + i)];
  for (int x = 1; x <= columns; ++x) s.next_free_row[x] = std::int16_t(p.rest >> (4 * (x - 1)) & 15);
  s.falling_count = std::uint8_t(p.rest >> 20);
  s.falling_next = std::uint8_t(p.rest >> 28);
  s.goal_armed = (p.rest >> 36 & 1) != 0;
  s.energy = p.energy();
  return s;
}

bool PositionCodec::only_diamonds_left(const Position& p) const {
  for (int slot : {int(falling_atom), int(next_atom), int(second_next_atom)})
    if (p.symbol(slot) != diamond_code_) return false;
  for (int i = 0; i < pool_size; ++i)
    if (p.symbol(label_slots + i) != diamond_code_) return false;
  return true;
}

}  // namespace pirukan::solve
