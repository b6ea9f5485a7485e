#pragma once
// The puzzle of the day, 今日の問題: an order made from the date alone, so
// every copy of one version of the game makes the same stage on that day.
#include "game/puzzle_order.h"

namespace pirukan::generator {

// Level 難しい; the goal and the seed drawn from a fixed mixing of the date.
PuzzleOrder daily_order(int year, int month, int day);

}  // namespace pirukan::generator
