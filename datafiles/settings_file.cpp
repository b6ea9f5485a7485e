/*
 * Parses the three layouts of the settings file and always writes the newest one. The first number
 * decides the layout: a value outside 1.5..1.6 marks the oldest layout, which has no version, so
 * that number is the colour scheme itself. read_editor_start reads only the start of a 1.6 file,
 * consuming the fields in between, to reach the first stage flag.
 */
#include "datafiles/settings_file.h"

#include <limits>

#include "board/rounding.h"
#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"

namespace pirukan {
namespace {
constexpr int custom_set = 4;
constexpr int older_custom_count = 46;  // kinds 0..45
constexpr int custom_count = 51;        // kinds 0..50

int check_value(FieldReader& in, const std::string& what) {
  const int v = in.integer(what);
  if (v != 0 && v != 1) in.fail("「" + what + "」は 0 か 1 でなければなりません（" + std::to_string(v) + "）。");
  return v;
}

// The bounds sit half a unit outside the 16-bit range so that values which round into it pass:
// 32767.4 passes, 32767.5 fails.
std::int16_t colour_scheme_value(FieldReader& in, double v) {
  // Any 16-bit number is kept: outside 0..5 it leaves the colours as they are.
  if (v < std::numeric_limits<std::int16_t>::min() - 0.5 ||
      v >= std::numeric_limits<std::int16_t>::max() + 0.5)
    in.fail("「原子の色」の番号が大きすぎます。");
  return std::int16_t(rounded(v));
}

}  // namespace

SettingsRecord parse_settings(FieldReader& in) {
  SettingsRecord r;
  r.version = in.real("版");
  const bool oldest = r.oldest_layout();
  // A file starting with 3 is read as the oldest layout with colour scheme 3, and its next field
  // is the diamond box.
  r.colour_scheme = colour_scheme_value(in, oldest ? r.version : in.real("原子の色"));
  r.diamond = check_value(in, "ダイヤモンドは永遠の輝き");
  r.time_match = check_value(in, "タイムマッチ");
  r.command_mode = check_value(in, "指令モード");
  r.fluorine_atoms = check_value(in, "弗素原子を落とす");
  r.generation_set = in.integer("発生");
  if (r.generation_set < 0 || r.generation_set > custom_set)
    in.fail("「発生」は 0 から 4 まででなければなりません（" + std::to_string(r.generation_set) + "）。");
  if (oldest) r.kanji.reset();
  else r.kanji = check_value(in, "弗素を漢字表記");
  if (r.generation_set == custom_set) {
    // Gives 46 boxes for the oldest layout and for 1.5, and 51 for every other version.
    const int count = oldest || r.version == 1.5 ? older_custom_count : custom_count;
    for (int k = 0; k < count; ++k)
      r.custom_molecules.push_back(check_value(in, "分子 " + std::to_string(k)));
  }
  for (int i = 0; i < stage_flag_count; ++i)
    r.stage_cleared[i] = in.boolean("ステージ " + std::to_string(i) + " クリア");
  if (!oldest && r.version >= 1.6) r.study_mode = check_value(in, "勉強モード");
  else r.study_mode.reset();
  return r;
}

EditorStart read_editor_start(FieldReader& in) {
  EditorStart start;
  // Any other version returns the defaults, with compatible left false and nothing more read.
  if (in.real("版") != 1.6) return start;
  start.compatible = true;
  start.colour_scheme = in.integer("原子の色");
  // These fields are read only to move past them; any integer is accepted.
  for (const char* what : {"ダイヤモンドは永遠の輝き", "タイムマッチ", "指令モード", "弗素原子を落とす"})
    in.integer(what);
  const int generation_set = in.integer("発生");
  in.integer("弗素を漢字表記");
  if (generation_set == custom_set)
    for (int k = 0; k < custom_count; ++k) in.integer("分子 " + std::to_string(k));
  start.course_completed = in.boolean("ステージ 0 クリア");
  return start;
}

std::vector<std::string> settings_lines(const SettingsRecord& r) {
  const auto n = [](int v) { return std::to_string(v); };
  // The version is always written as 1.6, so the file reads back in the newest layout; an unset
  // kanji or study mode is written as 0.
  std::vector<std::string> lines{"1.6"};
  lines.push_back(n(r.colour_scheme) + "," + n(r.diamond) + "," + n(r.time_match) + "," +
                  n(r.command_mode) + "," + n(r.fluorine_atoms) + "," + n(r.generation_set) + "," +
                  n(r.kanji.value_or(0)));
  if (r.generation_set == custom_set)
    for (int v : r.custom_molecules) lines.push_back(n(v));
  for (bool cleared : r.stage_cleared) lines.push_back(cleared ? "#TRUE#" : "#FALSE#");
  lines.push_back(n(r.study_mode.value_or(0)));
  return lines;
}

SettingsRecord read_settings(const std::filesystem::path& folder) {
  FieldReader in = FieldReader::open(folder / settings_file_name);
  return parse_settings(in);
}

void write_settings(const std::filesystem::path& folder, const SettingsRecord& record) {
  write_data_file(folder / settings_file_name, settings_lines(record));
}

}  // namespace pirukan
