#pragma once
// "原子.dat": which atoms fall, by fluorine block 0..1, level 0..3 and entry
// 0..20. Read once at start-up; never written.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace pirukan {

inline constexpr int pool_size = 21;
using AtomPool = std::array<std::string, pool_size>;

struct AtomTable {
  // blocks[f][level]: f = 1 when fluorine atoms are dropped.
  std::array<std::array<AtomPool, 4>, 2> blocks;
  const AtomPool& pool(int fluorine, int level) const { return blocks[fluorine][level]; }
};

// The level of the pool by the score of the running game: 0 at the start,
// 1..3 once the score exceeds each threshold (lower in a time match).
int pool_level(std::int64_t score, bool time_match);

inline constexpr const char* atom_table_file_name = "原子.dat";

// Throws DataFileError naming the file and the line.
AtomTable read_atom_table(const std::filesystem::path& folder);
AtomTable parse_atom_table(class FieldReader& in);

}  // namespace pirukan
