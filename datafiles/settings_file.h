#pragma once
// "設定.dat": the options of the settings dialog, the colour scheme and the
// cleared quota stages, kept between runs. Three layouts are read (the
// oldest without a version, 1.5, 1.6); 1.6 is always written.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pirukan {

class FieldReader;

inline constexpr const char* settings_file_name = "設定.dat";
inline constexpr int stage_flag_count = 41;

struct SettingsRecord {
  double version = 1.6;  // as read; below 1.5 or above 1.6 means the oldest layout
  std::int16_t colour_scheme = 0;
  // Check box values 0 or 1, in file order.
  int diamond = 1, time_match = 0, command_mode = 0, fluorine_atoms = 1;
  int generation_set = 0;  // 0..4
  std::optional<int> kanji = 1;  // the oldest layout has none
  // Only with generation set 4: the molecule boxes from kind 0, 46 values
  // in the older layouts and 51 in 1.6.
  std::vector<int> custom_molecules;
  std::array<bool, stage_flag_count> stage_cleared{};
  std::optional<int> study_mode = 0;  // 1.6 only

  bool oldest_layout() const { return version < 1.5 || version > 1.6; }
  friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// Throws DataFileError naming the file and the line of a missing or bad
// field: a value that is not a number, a check value other than 0 or 1, a
// generation set outside 0..4.
SettingsRecord read_settings(const std::filesystem::path& folder);
SettingsRecord parse_settings(FieldReader& in);

// What the stage editor reads of the file before it starts: only the start,
// up to the flag of the completed course.
struct EditorStart {
  bool compatible = false;  // the version is exactly 1.6; nothing else is read otherwise
  int colour_scheme = 0;
  bool course_completed = false;  // stage_cleared(0)
};
// Throws DataFileError for a missing or bad field, as read_settings does.
EditorStart read_editor_start(FieldReader& in);

// The 1.6 layout, whole through write_data_file; custom_molecules must hold
// 51 values when generation_set is 4. Throws DataFileError.
void write_settings(const std::filesystem::path& folder, const SettingsRecord& record);
// The lines write_settings writes.
std::vector<std::string> settings_lines(const SettingsRecord& r);

}  // namespace pirukan
