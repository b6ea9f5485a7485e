#include "goal.h"

#include <cctype>

#include "molecules/catalogue.h"

namespace pirukan::stagegen {

std::optional<Goal> parse_goal(const std::string& name) {
  if (name == "clear") return Goal{GoalType::clear, 0, name};
  if (name.starts_with("chain") && name.size() == 6 && name[5] >= '2' && name[5] <= '9')
    return Goal{GoalType::chain, name[5] - '0', name};
  for (int k = 0; k < molecule_kind_count; ++k)
    if (molecule_catalogue[k].initial_name == name) return Goal{GoalType::molecule, k, name};
  return std::nullopt;
}

std::vector<PieceCode> atoms_of_kind(int kind) {
  std::vector<PieceCode> atoms;
  const std::string_view list = molecule_catalogue[kind].atoms;
  std::size_t at = 0;
  while (at < list.size()) {
    std::size_t end = list.find(", ", at);
    if (end == std::string_view::npos) end = list.size();
    std::string_view part = list.substr(at, end - at);
    at = end + 2;
    int count = 1;
    if (!part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
      const std::size_t space = part.find(' ');
      count = std::stoi(std::string(part.substr(0, space)));
      part = part.substr(space + 1);
    }
    const int number = 原子数字変換(part);
    if (number == 0 || count > 8) return {};  // "N with Cl and H", "40 C"
    atoms.insert(atoms.end(), count, PieceCode(number));
  }
  return atoms;
}

std::optional<Found> first_molecule(const Board& b) { return 分子検索(AtomGrid(b), KindSwitches::all()); }

}  // namespace pirukan::stagegen
