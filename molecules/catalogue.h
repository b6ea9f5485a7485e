#pragma once
// The 51 molecule kinds: one row each, read by the searches and the
// bookkeeping. A kind's display name and enabled state live in the settings
// dialog (its Check1 box); this table holds what never changes.
#include <array>
#include <cstdint>
#include <string_view>

namespace pirukan {

inline constexpr int last_molecule_kind = 50;
inline constexpr int molecule_kind_count = last_molecule_kind + 1;

struct MoleculeKind {
  std::string_view initial_name;
  std::string_view atoms;       // what vanishes, for the reader
  std::string_view recogniser;  // the search that finds it
  std::uint8_t cells;
  std::int32_t molecule_bonus;
  std::int16_t suppression_drop;
  bool fluorine;
};

extern const std::array<MoleculeKind, molecule_kind_count> molecule_catalogue;

// Kind numbers that the code names.
namespace kind {
inline constexpr int 水 = 12;
inline constexpr int クロラミン類 = 31;
inline constexpr int クロロメタン類 = 35;
inline constexpr int フロンガス類 = 36;
inline constexpr int 酢酸 = 38;
inline constexpr int 水素核融合 = 39;
inline constexpr int フラーレン = 48;
}  // namespace kind

}  // namespace pirukan
