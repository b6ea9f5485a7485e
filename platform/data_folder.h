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
#include <string>
#include <vector>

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
  // when it is there, else in the installed module folder; nullopt when
  // neither has one that is safe to load.
  std::optional<std::filesystem::path> sound_module() const;
  // A program of the installation, such as the solver: beside the running
  // program only, executable and safe to load; nullopt otherwise.
  std::optional<std::filesystem::path> program(const std::string& name) const;
  // The data folder by the rule above; `own` is the player's folder
  // (own_folder()), in which the copy "データ" and its record are kept.
  // Throws DataFileError when the copy cannot be made. What of an upgrade
  // could not be placed is put in *not_placed (see own_data_folder.h).
  std::filesystem::path data_folder(const std::filesystem::path& own,
                                    std::vector<std::string>* not_placed = nullptr) const;

 private:
  std::filesystem::path program_, share_, modules_;
};

// Whether code may be loaded or run from file: it and every folder above
// it belong to the user or to root and no one else can change them (a
// folder anyone may write to counts only with its sticky bit, which keeps
// others from replacing what is in it). A copy of the programs in a folder
// anyone can write must not load what another user planted beside it.
bool safe_to_load(const std::filesystem::path& file);

// $XDG_DATA_HOME/pirukan when that is an absolute path, else
// home/.local/share/pirukan, as the XDG base directories have it.
std::filesystem::path own_folder(const char* xdg_data_home, const char* home);

// The running program's data folder, the player's folder taken from the
// environment. Throws DataFileError.
std::filesystem::path data_folder(const char* argv0, std::vector<std::string>* not_placed = nullptr);

// What a program says once at start when an upgrade could not be placed;
// empty when there is nothing to say.
std::string not_placed_text(const std::vector<std::string>& not_placed);

}  // namespace pirukan
