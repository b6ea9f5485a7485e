#include "editor/solver_search.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;
constexpr const char* solver_name = "pirukan-solve";

constexpr std::string_view private_prefix = "pirukan-editor-";
constexpr std::size_t private_suffix_length = 6;  // mkdtemp's XXXXXX

// A fresh folder that only this search uses, removed with everything in it.
// It is locked (flock) from its making to its removal: a private folder
// whose lock can be taken is the leftover of an editor that was killed
// (remove_stale_private_folders).
class PrivateFolder {
 public:
  PrivateFolder() {
    for (;;) {
      std::string pattern = (temporary_place() / private_prefix).string() + std::string(private_suffix_length, 'X');
      if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
      path_ = pattern;
      lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      struct stat made {};
      if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 || ::fstat(lock_, &made) != 0) {
        const int error = errno;
        remove();
        throw std::system_error(error, std::generic_category(), pattern);
      }
      // Another editor's start took it for a leftover between its making
      // and the lock: a new one.
      if (made.st_nlink > 0) return;
      remove();
    }
  }
  ~PrivateFolder() { remove(); }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  void remove() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    if (lock_ >= 0) ::close(std::exchange(lock_, -1));
  }

  fs::path path_;
  int lock_ = -1;
};

bool private_folder_name(const std::string& name) {
  return name.size() == private_prefix.size() + private_suffix_length && name.starts_with(private_prefix);
}

// The text of "key":"text" or the digits of "key":number in one line of
// the solver's JSON; empty when the key is not there.
std::string json_field(const std::string& json, const std::string& key) {
  const std::string start = "\"" + key + "\":";
  std::size_t at = json.find(start);
  if (at == std::string::npos) return "";
  at += start.size();
  if (at < json.size() && json[at] == '"') {
    const std::size_t end = json.find('"', at + 1);
    return end == std::string::npos ? "" : json.substr(at + 1, end - at - 1);
  }
  return json.substr(at, json.find_first_not_of("0123456789", at) - at);
}

StageVerdict undecided(std::string reason) { return {StageVerdict::Kind::undecided, 0, std::move(reason)}; }

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

fs::path temporary_place() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (runtime && fs::path(runtime).is_absolute() && fs::is_directory(runtime, ec)) return runtime;
  return fs::absolute(fs::temp_directory_path());
}

void remove_stale_private_folders() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(temporary_place(), ec)) {
    const fs::path& path = entry.path();
    if (!private_folder_name(path.filename().string()) || entry.is_symlink(ec) || !entry.is_directory(ec)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    // Only the player's own; one whose lock is held is a search now.
    if (::fstat(fd, &held) == 0 && held.st_uid == ::getuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      fs::remove_all(path, ec);
    ::close(fd);
  }
}

std::optional<fs::path> find_solver(const Installation& installation) {
  return installation.program(solver_name);
}

StageVerdict verdict_of(const ProgramRun& run) {
  if (run.cancelled) return {};
  const std::string result = json_field(run.out, "result");
  if (result == "solved") {
    const std::string moves = json_field(run.out, "least_moves");
    int n = 0;
    if (std::from_chars(moves.data(), moves.data() + moves.size(), n).ec == std::errc() && n > 0)
      return {StageVerdict::Kind::clearable, n, ""};
  }
  if (result == "no solution") return {StageVerdict::Kind::not_clearable, 0, ""};
  if (result == "time limit") return undecided(std::to_string(solver_seconds) + "秒では調べきれませんでした。");
  if (result == "memory limit") return undecided("調べる局面が多すぎて調べきれませんでした。");
  if (run.timed_out) return undecided(std::string(solver_name) + "が時間内に答えませんでした。");
  const std::string said = first_line(run.err.empty() ? run.out : run.err);
  const std::string end = run.signal ? "シグナル" + std::to_string(run.signal) + "（" + ::strsignal(run.signal) + "）"
                                     : "終了コード" + std::to_string(run.exit_status);
  return undecided(std::string(solver_name) + "が答えませんでした（" + end + "）。" + (said.empty() ? "" : "\n" + said));
}

StageSearch solver_search(fs::path solver, fs::path data_dir, std::chrono::milliseconds deadline) {
  return [solver = std::move(solver), data_dir = std::move(data_dir), deadline](
             const StageRecord& stage, const std::atomic<bool>& cancelled) -> StageVerdict {
    try {
      const PrivateFolder folder;
      write_stage(folder.path(), first_stage, stage);
      // The stage after "--": no path can read as an option. The solver's
      // own temporary files go into the same folder, which goes with them.
      return verdict_of(run_program(solver,
                                    {"--data", data_dir.string(), "--settings", (data_dir / settings_file_name).string(),
                                     "--json", "--limit", std::to_string(solver_seconds), "--",
                                     stage_file_path(folder.path(), first_stage).string()},
                                    cancelled, deadline, {"TMPDIR=" + folder.path().string()}));
    } catch (const std::exception& e) {  // the copy or the process could not be made
      return undecided(e.what());
    }
  };
}

}  // namespace pirukan
