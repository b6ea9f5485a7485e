#pragma once
// A uniform generator in [0, 1). The game keeps two: one whose draws decide
// the game (the pieces, the quit sound) and one for colours only, so a
// sparkle never changes which atom falls next.
#include <cstdint>
#include <random>

namespace pirukan {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  double next() {
    return double(engine_() >> 11) * (1.0 / 9007199254740992.0);  // 2^53
  }
  // 乱数(n): r·n.
  double operator()(double n) { return next() * n; }
  // A colour value drawn uniformly from the 24-bit range.
  std::uint32_t colour() { return std::uint32_t(engine_() >> 40); }
  // Two generators that will draw the same numbers.
  friend bool operator==(const Random&, const Random&) = default;

 private:
  std::mt19937_64 engine_;
};

}  // namespace pirukan
