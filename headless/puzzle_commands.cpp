// The puzzles made on demand, as their menu items make them: the stage in
// play once the command has run (the driver's maker makes it at once).
#include <limits>

#include "generator/goal.h"
#include "generator/puzzle.h"
#include "headless/commands.h"

namespace pirukan::sim {

Step parse_new_puzzle(Words& w, Session& s, std::ostream&) {
  const std::string goal_name = w.word("goal");
  PuzzleGoal goal;
  if (goal_name != "any") {
    const std::optional<generator::Goal> g = generator::parse_goal(goal_name);
    if (!g || goal_name == generator::figure_goal_name) w.fail("no goal \"" + goal_name + "\"");
    goal = {g->type, g->target};
  }
  if (!generator::makes_puzzles_for(goal)) w.fail("no puzzle is made for the goal \"" + goal_name + "\"");
  const std::string level_word = w.word("level");
  const std::optional<Level> level = level_named(level_word);
  if (!level) w.fail("no level \"" + level_word + "\" (易しい, 普通, 難しい or 達人)");
  const auto seed = std::uint64_t(w.number("seed", 0, std::numeric_limits<std::int64_t>::max()));
  w.end();
  const PuzzleOrder order{goal, *level, seed};
  return [&s, order] {
    if (s.main.enabled) s.main.make_new_puzzle(order);
  };
}

Step parse_daily_puzzle(Words& w, Session& s, std::ostream&) {
  const std::string text = w.word("date");
  const std::optional<CalendarDay> day = parse_iso_day(text);
  if (!day) w.fail("no date \"" + text + "\" (YYYY-MM-DD)");
  w.end();
  return [&s, day = *day] {
    if (s.main.enabled) s.main.play_daily_puzzle(day);
  };
}

}  // namespace pirukan::sim
