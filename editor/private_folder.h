#pragma once
// A fresh folder in temporary_place() that only one run of another program
// uses, removed with everything in it. It is locked (flock) from its making
// to its removal: a private folder whose lock can be taken is the leftover
// of an editor that was killed (remove_stale_private_folders).
#include <filesystem>

namespace pirukan {

class PrivateFolder {
 public:
  // Throws std::system_error when it cannot be made.
  PrivateFolder();
  ~PrivateFolder() { remove(); }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  void remove();

  std::filesystem::path path_;
  int lock_ = -1;
};

// Where the private folders are kept: $XDG_RUNTIME_DIR when it is an
// absolute path to a folder (cleared when the session ends, so a killed
// editor leaves nothing for long), else the temporary folder, made absolute
// so that its path never reads as an option.
std::filesystem::path temporary_place();

// Removes the private folders that runs of a killed editor left in
// temporary_place(): the player's own of their name, and only those no run
// holds now. For the editor's start; failures are ignored.
void remove_stale_private_folders();

}  // namespace pirukan
