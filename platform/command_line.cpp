/*
 * Reads the window programs' arguments into a CommandLine, then turns help, version and refusals
 * into text and an exit status before any window opens. read_command_line stops at the first
 * refusal. answer_without_window checks the refusal before help and version, so a bad option wins
 * over a --help given with it.
 */
#include "platform/command_line.h"

#include <ostream>
#include <string_view>

#include "platform/version.h"

namespace pirukan {

CommandLine read_command_line(int argc, char** argv) {
  CommandLine line;
  constexpr std::string_view data_option = "--data", data_with_value = "--data=";
  for (int i = 1; i < argc && line.refusal.empty(); ++i) {
    const std::string_view a = argv[i];
    if (a == "--help") {
      line.help = true;
    } else if (a == "--version") {
      line.version = true;
    } else if (a == data_option) {
      // A missing or empty value is refused, as with "--data" last or "--data ''". A value that
      // starts with a dash is still taken as the folder, so "--data --help" names a folder
      // "--help".
      if (i + 1 < argc && *argv[i + 1] != '\0')
        line.data = argv[++i];
      else
        line.refusal = "option '--data' requires a folder";
    } else if (a.starts_with(data_with_value) && a.size() > data_with_value.size()) {
      line.data = std::filesystem::path(a.substr(data_with_value.size()));
    } else if (a.starts_with("--")) {
      line.refusal = "unrecognized option '" + std::string(a) + "'";
    } else if (a.starts_with("-")) {
      // The window system's own option, with its value if one follows
      // (-platform offscreen); the programs take no other arguments.
      if (i + 1 < argc && *argv[i + 1] != '-') ++i;
    } else {
      line.refusal = "unexpected argument '" + std::string(a) + "'";
    }
  }
  return line;
}

std::string version_text() {
  return std::to_string(version_major) + "." + std::to_string(version_minor) + "." +
         std::to_string(version_revision);
}

std::optional<int> answer_without_window(const CommandLine& line, const ProgramAbout& about,
                                         std::ostream& out, std::ostream& err) {
  if (!line.refusal.empty()) {
    err << about.name << ": " << line.refusal << "\n"
        << "Try '" << about.name << " --help' for more information.\n";
    // Status 2 marks a misused command line, apart from the 0 of help and version.
    return 2;
  }
  if (line.help) {
    out << "Usage: " << about.name << " [--data DIR]\n"
        << about.summary << "\n\n"
        << "  --data DIR   use the data folder DIR (options, ranking, stages)\n"
        << "               instead of the データ folder beside the program, or\n"
        << "               when that is not writable $XDG_DATA_HOME/pirukan/データ\n"
        << "               (~/.local/share/pirukan/データ)\n"
        << "  --help       print this help and exit\n"
        << "  --version    print the version and exit\n";
    if (about.notes) out << "\n" << about.notes;
    return 0;
  }
  if (line.version) {
    out << about.name << " " << version_text() << "\n";
    return 0;
  }
  return std::nullopt;
}

}  // namespace pirukan
