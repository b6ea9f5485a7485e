#include "daily.h"

namespace pirukan::generator {
namespace {
// splitmix64's finaliser: a fixed mixing, the same on every machine, unlike
// std::hash.
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}
}  // namespace

PuzzleOrder daily_order(int year, int month, int day) {
  const std::uint64_t date = std::uint64_t(year) * 10000 + std::uint64_t(month) * 100 + std::uint64_t(day);
  const std::uint64_t seed = mixed(date);
  PuzzleOrder o;
  o.level = Level::hard;
  o.seed = mixed(seed);
  // The goal's kind from the seed's top bits; the molecule's kind or the
  // chain's length is drawn by the making from the order's seed.
  switch (seed >> 62) {
    case 0: o.goal = {GoalType::molecule, -1}; break;
    case 1: o.goal = {GoalType::chain, 2 + int((seed >> 32) % 4)}; break;
    case 2: o.goal = {GoalType::clear, 0}; break;
    default: o.goal = {GoalType::molecule, -1};
  }
  return o;
}

}  // namespace pirukan::generator
