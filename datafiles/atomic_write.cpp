#include "datafiles/atomic_write.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "datafiles/cp932.h"
#include "datafiles/field_reader.h"
#include "datafiles/file_errors.h"
#include "datafiles/unique_fd.h"

namespace pirukan {
namespace {
constexpr const char* temporary_suffix = ".tmp";
constexpr std::size_t temporary_hex_digits = 8;
// A temporary file that cannot be opened to test its lock is left this
// long: a save takes a moment.
constexpr std::chrono::minutes temporary_lifetime{1};

// A new temporary file beside the target, created exclusively and never
// through a link, so nothing planted at its name is followed or replaced.
// Its writer holds a lock on it (flock) from here until it has been renamed:
// a temporary file whose lock can be taken is no one's, the leftover of a
// save that was killed (remove_stale_temporaries). Returns the descriptor
// (or -1 with errno set) and fills temp.
int create_temporary(const std::filesystem::path& file, std::filesystem::path& temp) {
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x%s", unsigned(entropy()), temporary_suffix);
    temp = file;
    temp += suffix;
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!fd.valid()) {
      if (errno == EEXIST) continue;
      return -1;
    }
    struct stat created {};
    if (::flock(fd.get(), LOCK_EX) != 0 || ::fstat(fd.get(), &created) != 0) {
      const int error = errno;
      ::unlink(temp.c_str());
      errno = error;
      return -1;
    }
    // Another program's start removed it between its creation and the
    // lock, taking it for a leftover: a new one.
    if (created.st_nlink == 0) continue;
    return fd.release();
  }
  return -1;
}

// The name create_temporary gives: "<file>.<8 hex digits>.tmp".
bool is_temporary_name(const std::string& name) {
  const std::size_t tail = 1 + temporary_hex_digits + std::strlen(temporary_suffix);
  if (name.size() <= tail || !name.ends_with(temporary_suffix)) return false;
  const std::size_t dot = name.size() - tail;
  if (name[dot] != '.') return false;
  for (std::size_t i = dot + 1; i < dot + 1 + temporary_hex_digits; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Writes all of bytes; false with errno set on failure.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(std::size_t(n));
  }
  return true;
}

// The rename itself is durable only once the folder is on disk too. A file
// system that cannot sync a folder has still replaced the file whole.
void sync_folder(const std::filesystem::path& folder) {
  UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

void write_data_file(const std::filesystem::path& file, const std::vector<std::string>& lines,
                     std::size_t size_limit) {
  std::string utf8;
  for (const std::string& l : lines) utf8 += l + "\r\n";
  std::optional<std::string> bytes = cp932::from_utf8(utf8);
  if (!bytes) throw DataFileError(save_failure_text(file, "Shift_JIS にない文字があります"));
  if (bytes->size() > size_limit) throw DataFileError(save_failure_text(file, too_big_text(size_limit)));
  write_file_whole(file, *bytes);
}

void write_file_whole(const std::filesystem::path& file, std::string_view bytes) {
  // The rename would replace a file the player has made read-only, as if
  // it were not: that is refused, with the system's reason, as for a
  // read-only folder. A file without any write permission counts as
  // read-only even for the superuser, whom access() never refuses.
  struct stat old {};
  const bool replaces = ::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replaces && ::access(file.c_str(), W_OK) != 0) throw DataFileError(save_failure_text(file, errno));
  if (replaces && (old.st_mode & 0222) == 0) throw DataFileError(save_failure_text(file, EACCES));

  std::filesystem::path temp;
  UniqueFd fd(create_temporary(file, temp));
  if (!fd.valid()) throw DataFileError(save_failure_text(file, errno));
  // The lock goes with the last descriptor of the file: a second one keeps
  // it to the rename, while the close of the first reports a late write
  // error.
  UniqueFd lock(::dup(fd.get()));
  // Each step keeps its own errno: the reason of the first that failed. The
  // new file keeps the permissions of the one it replaces.
  const bool ok = lock.valid() && (!replaces || ::fchmod(fd.get(), old.st_mode & 0777) == 0) &&
                  write_all(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.close() &&
                  std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    const int error = errno;
    ::unlink(temp.c_str());
    throw DataFileError(save_failure_text(file, error));
  }
  sync_folder(file.parent_path());
}

void remove_stale_temporaries(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  const fs::file_time_type before = fs::file_time_type::clock::now() - temporary_lifetime;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || !is_temporary_name(path.filename().string())) continue;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
      // Unreadable (the permissions of a write-only file it was to
      // replace): its age tells.
      if (entry.last_write_time(ec) < before && !ec) fs::remove(path, ec);
      continue;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;  // a save is writing it now
    // Held by this lock, the name cannot change under it: only its writer
    // renames it, and only while holding the lock.
    struct stat held {}, named {};
    if (::fstat(fd.get(), &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
      ::unlink(path.c_str());
  }
}

}  // namespace pirukan
