/*
 * Locates the installation's folders from the running program's own path and picks the data
 * folder, sound module and helper programs from them. Files to be loaded or run must pass
 * safe_to_load, which walks from the resolved file up to the root and checks ownership and write
 * bits at each level. data_folder takes a writable data folder beside the program; otherwise it
 * refreshes the player's own copy from the installed one.
 */
#include "platform/data_folder.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/own_data_folder.h"

namespace pirukan {
namespace fs = std::filesystem;

// Both relative to the folder of the installed programs (from the build).
Installation::Installation(fs::path program_folder)
    : program_(std::move(program_folder)),
      share_((program_ / PIRUKAN_SHARE_FROM_PROGRAM).lexically_normal()),
      modules_((program_ / PIRUKAN_MODULES_FROM_PROGRAM).lexically_normal()) {}

Installation Installation::of_running_program(const char* argv0) {
  std::error_code ec;
  // /proc/self/exe names the running binary even when it was started through a link or PATH. If
  // that fails, argv0 made absolute against the current directory is used.
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) program = fs::absolute(argv0);
  return Installation(program.parent_path());
}

std::optional<fs::path> Installation::find(const fs::path& relative) const {
  for (const fs::path& folder : {program_, share_})
    if (fs::is_regular_file(folder / relative)) return folder / relative;
  return std::nullopt;
}

std::optional<fs::path> Installation::sound_module() const {
  const std::string name = "pirukan_sound";
  for (const fs::path& folder : {program_, modules_})
    if (fs::exists(folder / (name + ".so"))) {
      if (safe_to_load(folder / (name + ".so"))) return folder / name;
      return std::nullopt;  // one beside the program is never passed over for another
    }
  return std::nullopt;
}

std::optional<fs::path> Installation::program(const std::string& name) const {
  const fs::path file = program_ / name;
  if (fs::is_regular_file(file) && ::access(file.c_str(), X_OK) == 0 && safe_to_load(file)) return file;
  return std::nullopt;
}

namespace {
// Whether a group that may write is the owner's own group with no one else
// in it, as a user's private group is.
bool private_group(gid_t gid, uid_t owner) {
  const passwd* user = ::getpwuid(owner);
  if (!user || user->pw_gid != gid) return false;
  const group* g = ::getgrgid(gid);
  // An empty member list means the group has no supplementary members, so only the owner, through
  // its primary group, belongs to it.
  return g && (!g->gr_mem || !g->gr_mem[0]);
}

bool only_owner_writes(const struct stat& st) {
  // The owner must be root or the effective user. Others' write bit is allowed only on a sticky
  // folder. Group write is allowed only on a sticky folder, root's group or the owner's private
  // group. For example, /tmp (root, mode 1777) passes, while a 0775 folder of a shared group does
  // not.
  if (st.st_uid != 0 && st.st_uid != ::geteuid()) return false;
  const bool sticky_folder = S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
  if ((st.st_mode & S_IWOTH) && !sticky_folder) return false;
  return !(st.st_mode & S_IWGRP) || sticky_folder || st.st_gid == 0 || private_group(st.st_gid, st.st_uid);
}
}  // namespace

bool safe_to_load(const fs::path& file) {
  std::error_code ec;
  // Links resolved: what counts is where the bytes are.
  const fs::path real = fs::canonical(file, ec);
  if (ec) return false;
  for (fs::path p = real;; p = p.parent_path()) {
    struct stat st {};
    // lstat is used on each level: the path is canonical, so no level is a link. A failure at any
    // level refuses the file.
    if (::lstat(p.c_str(), &st) != 0 || !only_owner_writes(st)) return false;
    if (p == p.root_path()) return true;
  }
}

fs::path Installation::data_folder(const fs::path& own, std::vector<std::string>* not_placed) const {
  const fs::path beside = program_ / data_folder_name;
  const bool there = fs::is_directory(beside);
  // A writable folder beside the program wins outright, with no copy or refresh.
  if (there && ::access(beside.c_str(), W_OK) == 0) return beside;
  // A read-only copy beside the program is what it was shipped with.
  const fs::path installed = there ? beside : share_ / data_folder_name;
  std::vector<std::string> missed = refresh_own_data_folder(installed, own / data_folder_name, own / "shipped.txt");
  if (not_placed) *not_placed = std::move(missed);
  return own / data_folder_name;
}

fs::path own_folder(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "pirukan";
  return fs::path(home) / ".local" / "share" / "pirukan";
}

fs::path data_folder(const char* argv0, std::vector<std::string>* not_placed) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    // Without HOME, the passwd entry's home folder is used, or "/" when there is no entry.
    home = user ? user->pw_dir : "/";
  }
  return Installation::of_running_program(argv0).data_folder(own_folder(std::getenv("XDG_DATA_HOME"), home),
                                                             not_placed);
}

std::string not_placed_text(const std::vector<std::string>& not_placed) {
  if (not_placed.empty()) return "";
  std::string text = "新しい版の原子表やステージを置けなかったので、今までのファイルで始めます。";
  for (const std::string& why : not_placed) text += "\n\n" + why;
  return text;
}

}  // namespace pirukan
