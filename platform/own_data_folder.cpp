#include "platform/own_data_folder.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "datafiles/atom_table_file.h"
#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "datafiles/file_errors.h"
#include "datafiles/stage_file.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;

constexpr int last_course_stage = 30;

// Files that belong to the installation rather than to the player's play.
bool follows_installed(const fs::path& name) {
  if (name == atom_table_file_name) return true;
  for (int stage = 1; stage <= last_course_stage; ++stage)
    if (name == stage_file_path({}, stage)) return true;
  return false;
}

std::optional<std::string> read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string read_installed(const fs::path& file) {
  std::optional<std::string> bytes = read_bytes(file);
  if (!bytes) throw DataFileError(file.filename().string() + " を開けません（" + file.string() + "）。");
  return *bytes;
}

// FNV-1a, 64 bits, in hex: tells a changed file from the installed one; no
// one forges these files against it.
std::string checksum(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  std::ostringstream hex;
  hex << std::hex << h;
  return hex.str();
}

// One line per file: the checksum, a space and the file name.
using Record = std::map<fs::path, std::string>;

Record read_record(const fs::path& file) {
  Record r;
  std::istringstream lines(read_bytes(file).value_or(""));
  for (std::string line; std::getline(lines, line);)
    if (const auto space = line.find(' '); space != std::string::npos)
      r[fs::path(line.substr(space + 1))] = line.substr(0, space);
  return r;
}

void write_record(const fs::path& file, const Record& r) {
  std::string text;
  for (const auto& [name, sum] : r) text += sum + " " + name.string() + "\n";
  write_file_whole(file, text);
}
}  // namespace

std::vector<std::string> refresh_own_data_folder(const fs::path& installed, const fs::path& own,
                                                 const fs::path& record) {
  std::error_code ec;
  fs::create_directories(own, ec);
  if (ec || !fs::is_directory(own))
    throw DataFileError("データフォルダーを作れません：" +
                        system_reason(ec ? ec.value() : ENOTDIR, Access::saving) + "。\n" + own.string());
  fs::directory_iterator files(installed, ec);
  if (ec)
    throw DataFileError("インストールされたデータフォルダーを開けません：" + system_reason(ec.value(), Access::reading) +
                        "。\n" + installed.string());

  // The record's folder is written only here: a save of the record that
  // was killed left its temporary file.
  remove_stale_temporaries(record.parent_path());
  const Record before = read_record(record);
  Record after;
  std::vector<std::string> not_placed;
  for (const fs::directory_entry& entry : files) {
    if (!entry.is_regular_file()) continue;
    const fs::path name = entry.path().filename();
    const std::string shipped = read_installed(entry.path());
    after[name] = checksum(shipped);
    // Something there that is not a readable file is not ours to replace.
    const fs::file_status there = fs::symlink_status(own / name);
    if (fs::exists(there) && !fs::is_regular_file(there)) continue;
    const std::optional<std::string> mine = read_bytes(own / name);
    if (!mine && fs::exists(there)) continue;
    const bool untouched = mine && before.contains(name) && checksum(*mine) == before.at(name);
    if (!mine || (follows_installed(name) && untouched && *mine != shipped)) {
      try {
        write_file_whole(own / name, shipped);
      } catch (const DataFileError& e) {
        // The player's file stays as it is, and the record says so, so
        // that a later start places the new one.
        not_placed.push_back(e.what());
        if (before.contains(name)) after[name] = before.at(name);
        else after.erase(name);
      }
    }
  }
  if (after != before) {
    try {
      write_record(record, after);
    } catch (const DataFileError& e) {
      not_placed.push_back(e.what());
    }
  }
  return not_placed;
}

void record_as_installed(const fs::path& own, const fs::path& record) {
  Record r;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(own, ec))
    if (entry.is_regular_file())
      if (const std::optional<std::string> bytes = read_bytes(entry.path()))
        r[entry.path().filename()] = checksum(*bytes);
  write_record(record, r);
}

}  // namespace pirukan
