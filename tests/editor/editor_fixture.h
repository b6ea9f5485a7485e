#pragma once
// An editor window on a data folder of its own, with a settings file of a
// player who has completed the course, and a window system that records.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafiles/cp932.h"
#include "editor/editor_window.h"
#include "tests/recording_window_system.h"
#include "tests/base/temp_folder.h"

namespace pirukan::testing {

// Lines joined with CR LF and stored in code page 932.
inline void write_file(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  std::ofstream(file, std::ios::binary) << *cp932::from_utf8(text);
}

inline std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A 1.6 settings file: colour scheme, generation set (4 adds 51 custom
// values) and the flag of the completed course.
inline std::vector<std::string> settings_lines_for(int scheme, int generation_set, bool completed) {
  std::vector<std::string> l{"1.6", std::to_string(scheme) + ",1,0,0,1," + std::to_string(generation_set) + ",1"};
  if (generation_set == 4) l.insert(l.end(), 51, "1");
  l.push_back(completed ? "#TRUE#" : "#FALSE#");
  l.insert(l.end(), 40, "#TRUE#");
  l.push_back("0");
  return l;
}

class EditorFixture {
 public:
  explicit EditorFixture(std::vector<std::string> settings = settings_lines_for(0, 0, true),
                         StageCheck* check = nullptr, FigureStep* figure = nullptr)
      : editor(ws, data.path(), check, figure) {
    write_file(data.path() / "設定.dat", settings);
  }
  const std::filesystem::path& dir() const { return data.path(); }
  std::filesystem::path stage_path(int n) const { return dir() / (std::to_string(n) + ".dat"); }
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const Label& l : editor.Label1) t.push_back(l.text);
    return t;
  }
  void clicks(int index, int times) {
    for (int i = 0; i < times; ++i) editor.click(index);
  }

  TempFolder data;
  RecordingWindowSystem ws;
  ステージエディタ editor;
};

}  // namespace pirukan::testing
