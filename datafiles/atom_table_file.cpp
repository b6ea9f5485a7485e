/*
 * Reads the falling-atom table as 176 text fields, 2 blocks × 4 levels × (a heading and 21
 * symbols), and refuses an empty symbol. Also picks a pool level from the running score.
 */
#include "datafiles/atom_table_file.h"

#include "datafiles/field_reader.h"

namespace pirukan {

AtomTable parse_atom_table(FieldReader& in) {
  AtomTable table;
  for (int f = 0; f < 2; ++f)
    for (int level = 0; level < 4; ++level) {
      const std::string where =
          "ブロック " + std::to_string(f) + "・レベル " + std::to_string(level) + " の";
      in.text(where + "見出し");  // read and dropped
      for (int k = 0; k < pool_size; ++k) {
        const std::string entry = where + " " + std::to_string(k) + " 番目の記号";
        std::string& symbol = table.blocks[f][level][k] = in.text(entry);
        // An empty piece would land as nothing and book a board clear.
        if (symbol.empty()) in.fail(entry + "が空です。");
      }
    }
  return table;  // fields after the 176th are ignored
}

// Each threshold the score strictly passes raises the level, up to 3. Outside a time match, a
// score of 30000 passes 10000 but not 30000, so the level is 1.
int pool_level(std::int64_t score, bool time_match) {
  const std::array<std::int64_t, 3> above =
      time_match ? std::array<std::int64_t, 3>{5000, 10000, 25000}
                 : std::array<std::int64_t, 3>{10000, 30000, 100000};
  int level = 0;
  while (level < 3 && score > above[level]) ++level;
  return level;
}

AtomTable read_atom_table(const std::filesystem::path& folder) {
  FieldReader in = FieldReader::open(folder / atom_table_file_name);
  return parse_atom_table(in);
}

}  // namespace pirukan
