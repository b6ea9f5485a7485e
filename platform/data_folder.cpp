#include "platform/data_folder.h"

#include <pwd.h>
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
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) program = fs::absolute(argv0);
  return Installation(program.parent_path());
}

std::optional<fs::path> Installation::find(const fs::path& relative) const {
  for (const fs::path& folder : {program_, share_})
    if (fs::is_regular_file(folder / relative)) return folder / relative;
  return std::nullopt;
}

fs::path Installation::sound_module() const {
  const char* name = "pirukan_sound";
  return fs::exists(program_ / (std::string(name) + ".so")) ? program_ / name : modules_ / name;
}

fs::path Installation::data_folder(const fs::path& own) const {
  const fs::path beside = program_ / data_folder_name;
  const bool there = fs::is_directory(beside);
  if (there && ::access(beside.c_str(), W_OK) == 0) return beside;
  // A read-only copy beside the program is what it was shipped with.
  const fs::path installed = there ? beside : share_ / data_folder_name;
  refresh_own_data_folder(installed, own / data_folder_name, own / "shipped.txt");
  return own / data_folder_name;
}

fs::path own_folder(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && fs::path(xdg_data_home).is_absolute()) return fs::path(xdg_data_home) / "pirukan";
  return fs::path(home) / ".local" / "share" / "pirukan";
}

fs::path data_folder(const char* argv0) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : "/";
  }
  return Installation::of_running_program(argv0).data_folder(own_folder(std::getenv("XDG_DATA_HOME"), home));
}

}  // namespace pirukan
