#pragma once
// The dialog of 新しい問題: the goal and the level chosen, then a progress
// line and キャンセル while the puzzle is made. The puzzle of the day shows
// the same dialog while it is made, without the choices.
#include <array>
#include <string>
#include <string_view>

#include "game/puzzle_order.h"

namespace pirukan {

// The goals offered, in the order of the dialog's list.
inline constexpr std::array<std::string_view, 7> puzzle_goal_captions{"おまかせ", "分子を作る", "2連鎖", "3連鎖",
                                                                      "4連鎖",    "5連鎖",     "全消し"};
inline constexpr std::array<Level, 4> puzzle_levels{Level::easy, Level::normal, Level::hard, Level::master};
// What each level promises, beside its name in the dialog.
std::string_view level_promise(Level level);

// The player's last choice, remembered between runs.
struct PuzzleChoice {
  int goal = 0;  // an index into puzzle_goal_captions
  Level level = Level::normal;
  friend bool operator==(const PuzzleChoice&, const PuzzleChoice&) = default;
};
PuzzleGoal chosen_goal(const PuzzleChoice& c);

struct NewPuzzleDialog {
  std::string caption;
  bool choosing = true;   // the choices are shown and OK starts the making
  PuzzleChoice choice;
  bool making = false;    // the puzzle is being made: the progress line shows
  std::string progress;
};

}  // namespace pirukan
