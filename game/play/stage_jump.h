#pragma once
// The keypad's way to a quota stage: digit d with Ctrl adds 10, with Alt 20,
// with both 30, so d + 5 × the modifier mask covers the stages 1..39.
#include <optional>

#include "datafiles/stage_file.h"

namespace pirukan {

// nullopt for stage 0 and for Shift, which would reach numbers that are no
// stage (the keypad gives no digits with Shift under NumLock anyway).
constexpr std::optional<int> keypad_stage(int digit, int mask) {
  constexpr int shift = 1;
  if (mask & shift) return std::nullopt;
  const int stage = digit + 5 * mask;
  if (stage < first_stage || stage > last_stage) return std::nullopt;
  return stage;
}

}  // namespace pirukan
