#pragma once
// Runs another program of the installation and collects what it prints:
// a fixed argument list, no shell, standard input empty.
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace pirukan {

struct ProgramRun {
  bool cancelled = false;  // killed because the caller cancelled it
  int exit_status = -1;    // -1 when it ended by a signal
  std::string out, err;    // its standard output and standard error
};

// Returns when the program has ended, or soon after `cancelled` turns true,
// the program then killed. Throws std::system_error when it cannot start.
ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::atomic<bool>& cancelled);

}  // namespace pirukan
