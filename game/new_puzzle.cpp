/*
 * Turns the new-puzzle dialog's choices into what the puzzle maker is given: each level's promise
 * text and the goal picked from the list.
 */
#include "game/new_puzzle.h"

namespace pirukan {

std::string_view level_promise(Level level) {
  switch (level) {
    case Level::easy: return "最短3～4手";
    case Level::normal: return "最短5～6手";
    case Level::hard: return "最短7～8手、勝てる最初の一手は一つ";
    case Level::master: return "最短9～10手、勝てる最初の一手は一つ";
  }
  return "";
}

PuzzleGoal chosen_goal(const PuzzleChoice& c) {
  switch (c.goal) {
    case 1: return {GoalType::molecule, -1};
    // List indices 2 to 5 are the captions 2連鎖 to 5連鎖, so the index is itself the chain length.
    case 2: case 3: case 4: case 5: return {GoalType::chain, c.goal};
    case 6: return {GoalType::clear, 0};
    default: return {GoalType::none, -1};
  }
}

}  // namespace pirukan
