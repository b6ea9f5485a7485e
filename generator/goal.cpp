/*
 * Turns goal names into goals and settles a finished figure's goal by the molecule the rules find
 * first. parse_goal tries the fixed names, then the chain names, then "kind" numbers, and last the
 * catalogue's names.
 */
#include "goal.h"

#include <charconv>

#include "molecules/catalogue.h"

namespace pirukan::generator {

std::optional<Goal> parse_goal(const std::string& name) {
  if (name == "clear") return Goal{GoalType::clear, 0, name};
  if (name == figure_goal_name) return Goal{GoalType::molecule, -1, name};
  // Only one digit: "chain2" to "chain9" pass, while "chain10" fails on its length.
  if (name.starts_with("chain") && name.size() == 6 && name[5] >= '2' && name[5] <= '9')
    return Goal{GoalType::chain, name[5] - '0', name};
  if (name.starts_with("kind")) {
    const char* digits = name.data() + 4;
    int k = -1;
    const auto [end, err] = std::from_chars(digits, name.data() + name.size(), k);
    // The rest must be digits only and a catalogue kind, so "kind", "kind3x" and "kind-1" are all
    // refused.
    if (end == digits || err != std::errc() || end != name.data() + name.size() || k < 0 || k >= molecule_kind_count)
      return std::nullopt;
    return Goal{GoalType::molecule, k, name};
  }
  for (int k = 0; k < molecule_kind_count; ++k)
    if (molecule_catalogue[k].initial_name == name) return Goal{GoalType::molecule, k, name};
  return std::nullopt;
}

std::optional<Found> first_molecule(const Board& b) { return 分子検索(AtomGrid(b), KindSwitches::all()); }

std::optional<Goal> figure_goal(const Board& figure, const Goal& goal, std::string* why) {
  const std::optional<Found> found = first_molecule(figure);
  if (!found) {
    *why = "the figure forms no molecule";
    return std::nullopt;
  }
  const std::string found_name(molecule_catalogue[found->kind].initial_name);
  // "figure" takes the found kind and the catalogue's name for it.
  if (goal.name == figure_goal_name) return Goal{GoalType::molecule, found->kind, found_name};
  // Chain and clear goals pass with whichever molecule comes first.
  if (goal.type == GoalType::molecule && found->kind != goal.target) {
    *why = "the figure forms " + found_name + " first, not " +
           std::string(molecule_catalogue[goal.target].initial_name);
    return std::nullopt;
  }
  return goal;
}

}  // namespace pirukan::generator
