#pragma once
// The command line of the window programs, read before any window exists so
// that --help and --version answer without a display:
//   PROGRAM [--data DIR] [--help] [--version]
// Options with one dash, and the value after one, are left to the window
// system (Qt's -platform offscreen, ...).
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace pirukan {

struct CommandLine {
  std::optional<std::filesystem::path> data;  // --data DIR: another data folder
  bool help = false;
  bool version = false;
  std::string refusal;  // what the line got wrong; empty when it is fine
};

CommandLine read_command_line(int argc, char** argv);

// "3.25.0"
std::string version_text();

// What the program is, for --help.
struct ProgramAbout {
  const char* name;     // "pirukan"
  const char* summary;  // one line
  const char* notes = nullptr;  // a paragraph after the options, when given
};

// Answers --help, --version and a refusal in the usual way (help and version
// on standard output; a refusal on standard error with a pointer to --help)
// and returns the exit status; nullopt when the program should start.
std::optional<int> answer_without_window(const CommandLine& line, const ProgramAbout& about,
                                         std::ostream& out, std::ostream& err);

}  // namespace pirukan
