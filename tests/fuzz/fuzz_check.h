#pragma once
// What every reader's fuzz target asserts: a file is read whole or refused
// with a DataFileError that names the file and the line. Anything else (an
// other exception, a crash, a sanitizer report, a hang) is a finding.
#include <cstdio>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "datafiles/field_reader.h"
#include "platform/data_folder.h"

namespace pirukan::fuzz {

[[noreturn]] inline void finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

inline void check(bool holds, const std::string& what) {
  if (!holds) finding(what);
}

// A refusal of file `name`'s content: "NAME の N 行目：…".
inline void check_refusal(const DataFileError& e, const std::string& name) {
  const std::string m = e.what();
  check(m.starts_with(name + " の ") && m.find(" 行目：") != std::string::npos,
        "a refusal that names no file and line: " + m);
}

// Runs read; a DataFileError must name the file and the line. Returns
// whether the content was read whole.
template <class Read>
bool read_or_refuse(const std::string& name, Read read) {
  try {
    read();
    return true;
  } catch (const DataFileError& e) {
    check_refusal(e, name);
    return false;
  }
}

// A data folder for the whole run: the shipped files, copied once, removed
// when the run ends.
inline const std::filesystem::path& data_folder() {
  struct Folder {
    std::filesystem::path top;
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(top, ignored);
    }
  };
  static const Folder folder = [] {
    std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/pirukan-fuzz-XXXXXX"
                                                                     : "/tmp/pirukan-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) finding("no temporary folder");
    std::filesystem::copy(PIRUKAN_SOURCE_DIR "/データ", std::filesystem::path(pattern) / data_folder_name,
                          std::filesystem::copy_options::recursive);
    return Folder{pattern};
  }();
  static const std::filesystem::path data = folder.top / data_folder_name;
  return data;
}

inline void put_file(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace pirukan::fuzz
