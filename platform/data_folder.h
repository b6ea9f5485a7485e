#pragma once
// Where the programs find their files: one rule for the game, the editor and
// the headless driver, whatever the current directory.
// - The data folder "データ": beside the program when that folder is
//   writable (the build tree, a portable copy); otherwise the player's own
//   copy $XDG_DATA_HOME/pirukan/データ (~/.local/share/pirukan/データ), made
//   from the installed data and kept up to date (own_data_folder.h).
// - Sounds, help and the sound module: beside the program, else in the
//   installation's folders; never the current directory.
#include <filesystem>
#include <optional>

namespace pirukan {

inline constexpr const char* data_folder_name = "データ";

// The folders of the program's installation, found from the program's own
// folder, so that an installed tree works wherever it is put.
class Installation {
 public:
  explicit Installation(std::filesystem::path program_folder);
  // The running program; argv0 stands in when the system cannot name it.
  static Installation of_running_program(const char* argv0);

  // A sound or help file, e.g. "効果音/作成.wav" or "Pirukan.html": beside
  // the program, else in the installed share folder; nullopt when neither
  // has it.
  std::optional<std::filesystem::path> find(const std::filesystem::path& relative) const;
  // The sound module "pirukan_sound", without its suffix, beside the program
  // when it is there, else in the installed module folder.
  std::filesystem::path sound_module() const;
  // The data folder by the rule above; `own` is the player's folder
  // (own_folder()), in which the copy "データ" and its record are kept.
  // Throws DataFileError when the copy cannot be made.
  std::filesystem::path data_folder(const std::filesystem::path& own) const;

 private:
  std::filesystem::path program_, share_, modules_;
};

// $XDG_DATA_HOME/pirukan when that is an absolute path, else
// home/.local/share/pirukan, as the XDG base directories have it.
std::filesystem::path own_folder(const char* xdg_data_home, const char* home);

// The running program's data folder, the player's folder taken from the
// environment. Throws DataFileError.
std::filesystem::path data_folder(const char* argv0);

}  // namespace pirukan
