#pragma once
// Why a data file could not be read or saved, in words the player can act
// on: the file's name, the system's reason in Japanese and the full path.
#include <cstddef>
#include <filesystem>
#include <string>

namespace pirukan {

enum class Access { reading, saving };

// The reason behind an errno value ("ディスクがいっぱいです"...); an
// uncommon one is given with its number and the system's own text.
std::string system_reason(int error, Access access);

// "大きすぎます（64 KB まで）": a file past a reader's limit.
std::string too_big_text(std::size_t size_limit);

// "設定.dat を開けません：…" and "スコア.dat を保存できません：…", each
// followed by the path on a line of its own.
std::string open_failure_text(const std::filesystem::path& file, const std::string& why);
std::string save_failure_text(const std::filesystem::path& file, const std::string& why);
inline std::string open_failure_text(const std::filesystem::path& file, int error) {
  return open_failure_text(file, system_reason(error, Access::reading));
}
inline std::string save_failure_text(const std::filesystem::path& file, int error) {
  return save_failure_text(file, system_reason(error, Access::saving));
}

}  // namespace pirukan
