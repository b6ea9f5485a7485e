#pragma once
// A private copy of the shipped data folder, removed afterwards: a test
// whose game quits writes its files there, never into the repository.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pirukan::testing {

class DataFolderCopy {
 public:
  DataFolderCopy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pirukan-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    path_ = pattern;
    std::filesystem::copy(PIRUKAN_SOURCE_DIR "/データ", path_);
  }
  ~DataFolderCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  DataFolderCopy(const DataFolderCopy&) = delete;
  DataFolderCopy& operator=(const DataFolderCopy&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pirukan::testing
