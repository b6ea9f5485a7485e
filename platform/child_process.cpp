#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "datafiles/unique_fd.h"

extern char** environ;

namespace pirukan {
namespace {
constexpr int cancel_poll_ms = 50;  // how soon a cancel is seen

[[noreturn]] void fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// Both ends close on exec; the child's copy is made by dup2, which clears it.
std::array<UniqueFd, 2> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) fail(errno, "pipe");
  return {UniqueFd(fds[0]), UniqueFd(fds[1])};
}

class SpawnActions {
 public:
  SpawnActions() { ::posix_spawn_file_actions_init(&a_); }
  ~SpawnActions() { ::posix_spawn_file_actions_destroy(&a_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &a_; }

 private:
  posix_spawn_file_actions_t a_;
};

int exit_status_of(int wait_status) { return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1; }
}  // namespace

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::atomic<bool>& cancelled) {
  auto out = make_pipe();
  auto err = make_pipe();
  SpawnActions actions;
  ::posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(actions.get(), out[1].get(), 1);
  ::posix_spawn_file_actions_adddup2(actions.get(), err[1].get(), 2);

  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (const int e = ::posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ))
    fail(e, program.c_str());
  out[1].close();
  err[1].close();

  // Both pipes are read together, so a child that fills one while the
  // other is waited on cannot block.
  ProgramRun run;
  std::array<pollfd, 2> fds{pollfd{out[0].get(), POLLIN, 0}, pollfd{err[0].get(), POLLIN, 0}};
  std::array<std::string*, 2> into{&run.out, &run.err};
  int open = 2;
  while (open > 0) {
    if (cancelled) {
      ::kill(pid, SIGKILL);
      run.cancelled = true;
      break;
    }
    if (::poll(fds.data(), fds.size(), cancel_poll_ms) < 0 && errno != EINTR) {
      ::kill(pid, SIGKILL);  // not to wait for a child no longer heard
      break;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into[i]->append(buffer, std::size_t(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;  // poll skips it from now on
        --open;
      }
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!run.cancelled) run.exit_status = exit_status_of(status);
  return run;
}

}  // namespace pirukan
