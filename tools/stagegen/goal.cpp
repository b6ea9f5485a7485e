/*
 * Turns a goal name into a Goal (clear, chain by its digit, or a catalogue molecule by index),
 * else nothing.
 */
#include "goal.h"

#include "molecules/catalogue.h"

namespace pirukan::stagegen {

std::optional<Goal> parse_goal(const std::string& name) {
  if (name == "clear") return Goal{GoalType::clear, 0, name};
  // Accepts "chain2" through "chain9"; "chain10" fails the size test.
  if (name.starts_with("chain") && name.size() == 6 && name[5] >= '2' && name[5] <= '9')
    return Goal{GoalType::chain, name[5] - '0', name};
  for (int k = 0; k < molecule_kind_count; ++k)
    if (molecule_catalogue[k].initial_name == name) return Goal{GoalType::molecule, k, name};
  return std::nullopt;
}

std::optional<Found> first_molecule(const Board& b) { return 分子検索(AtomGrid(b), KindSwitches::all()); }

}  // namespace pirukan::stagegen
