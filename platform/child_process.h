#pragma once
// Runs another program of the installation and collects what it prints:
// a fixed argument list, no shell, standard input empty. The program runs
// in a process group of its own, which is killed whole when the run is cut
// short, and it dies with the thread that started it.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pirukan {

struct ProgramRun {
  bool cancelled = false;  // killed because the caller cancelled it
  bool timed_out = false;  // killed because it ran past the deadline
  int exit_status = -1;    // -1 when it ended by a signal
  int signal = 0;          // the signal that ended it, 0 when it exited
  std::string out, err;    // its standard output and standard error
};

// Returns when the program has ended, or soon after `cancelled` turns true
// or `deadline` has passed, the program and everything it started then
// killed; a program that has ended is not waited for beyond it even when
// something it left behind still holds its output. `environment` holds
// "NAME=value" entries that replace or add to this program's own. Throws
// std::system_error when it cannot start.
ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::atomic<bool>& cancelled,
                       std::chrono::milliseconds deadline = std::chrono::hours(24),
                       const std::vector<std::string>& environment = {});

}  // namespace pirukan
