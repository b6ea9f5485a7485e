#pragma once
// A colour as its three 8-bit parts: what an atom is drawn in and what a
// control's text and background are painted with.
#include <cstdint>

namespace pirukan {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(Rgb, Rgb) = default;
  // The red part in the low byte, as the colour schemes write them.
  static Rgb from_24bit(std::uint32_t v) {
    return {std::uint8_t(v & 0xff), std::uint8_t((v >> 8) & 0xff),
            std::uint8_t((v >> 16) & 0xff)};
  }
};

inline constexpr Rgb black{0, 0, 0};
inline constexpr Rgb window_grey{192, 192, 192};

}  // namespace pirukan
