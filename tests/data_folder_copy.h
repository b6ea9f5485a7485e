#pragma once
// A private copy of the shipped data folder, removed afterwards: a test
// whose game quits writes its files there, never into the repository.
#include <filesystem>

#include "base/temp_folder.h"

namespace pirukan::testing {

class DataFolderCopy : public TempFolder {
 public:
  DataFolderCopy() {
    std::filesystem::copy(PIRUKAN_SOURCE_DIR "/データ", path(),
                          std::filesystem::copy_options::recursive);
  }
};

}  // namespace pirukan::testing
