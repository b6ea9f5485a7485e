/*
 * Makes a directory under temporary_place() that is unique to one PrivateFolder and removes it
 * when the object goes. mkdtemp picks the name, and an exclusive flock on an open descriptor of
 * the directory is held until remove() deletes the tree and closes that descriptor.
 * remove_stale_private_folders scans the same place for names of that shape and deletes those
 * whose lock it can take at once. If such a sweep deletes a new folder before its lock is taken,
 * the constructor makes another.
 */
#include "editor/private_folder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace pirukan {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view private_prefix = "pirukan-editor-";
constexpr std::size_t private_suffix_length = 6;  // mkdtemp's XXXXXX

bool private_folder_name(const std::string& name) {
  // The length must be exact: "pirukan-editor-" (15) plus 6 characters gives 21. So
  // "pirukan-editor-a1B2c3" matches, while "pirukan-editor-log.txt" does not.
  return name.size() == private_prefix.size() + private_suffix_length && name.starts_with(private_prefix);
}
}  // namespace

PrivateFolder::PrivateFolder() {
  for (;;) {
    std::string pattern = (temporary_place() / private_prefix).string() + std::string(private_suffix_length, 'X');
    // mkdtemp writes its random characters over the trailing X's in the string's own buffer, which
    // then names the folder it made.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
    lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat made {};
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 || ::fstat(lock_, &made) != 0) {
      // errno is saved before remove(), because its filesystem and close calls could overwrite it.
      const int error = errno;
      remove();
      throw std::system_error(error, std::generic_category(), pattern);
    }
    // Another editor's start took it for a leftover between its making
    // and the lock: a new one.
    if (made.st_nlink > 0) return;
    // remove() also closes the stale lock, so the next pass opens and locks its own folder.
    remove();
  }
}

void PrivateFolder::remove() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  // Setting lock_ to -1 keeps a later remove() from closing the descriptor again.
  if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

fs::path temporary_place() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  // An unset, relative or missing runtime folder falls back. An error from is_directory is
  // swallowed into ec and counts as not a folder.
  if (runtime && fs::path(runtime).is_absolute() && fs::is_directory(runtime, ec)) return runtime;
  return fs::absolute(fs::temp_directory_path());
}

void remove_stale_private_folders() {
  std::error_code ec;
  // If the place cannot be listed, ec is set and the loop runs zero times.
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary_place(), ec)) {
    const fs::path& path = entry.path();
    if (!private_folder_name(path.filename().string()) || entry.is_symlink(ec) || !entry.is_directory(ec)) continue;
    // O_NOFOLLOW refuses a symlink put in the entry's place after the checks above.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    // Only the player's own; one whose lock is held is a run now.
    if (::fstat(fd, &held) == 0 && held.st_uid == ::getuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      fs::remove_all(path, ec);
    ::close(fd);
  }
}

}  // namespace pirukan
