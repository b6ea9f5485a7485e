#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// In the child between fork and exec: only calls that are safe there. A
// failure is reported through `report` as the errno value.
[[noreturn]] void become(const char* program, char** argv, char** envp, pid_t parent, int out, int err,
                         int report) {
  // Its own group, so that a kill reaches whatever it starts; and killed
  // when the thread that started it ends, so that a parent killed outright
  // leaves no search running behind it. A parent gone before this line is
  // seen by its pid no longer being ours.
  ::setpgid(0, 0);
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
  const int in = ::open("/dev/null", O_RDONLY);
  if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) {
    const int e = errno;
    (void)!::write(report, &e, sizeof e);
    ::_exit(127);
  }
  ::execve(program, argv, envp);
  const int e = errno;
  (void)!::write(report, &e, sizeof e);
  ::_exit(127);
}

// Whether the child has ended, without reaping it: while it is a zombie its
// pid, and so its group's id, cannot be taken by another process.
bool has_ended(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

void kill_group(pid_t pid) { ::kill(-pid, SIGKILL); }


// The program's standard output and standard error, read as they come.
class Output {
 public:
  Output(int out, int err, ProgramRun& run)
      : fds_{pollfd{out, POLLIN, 0}, pollfd{err, POLLIN, 0}}, into_{&run.out, &run.err} {}

  // Waits up to timeout_ms for either pipe and reads what is there; says
  // whether anything was read. With both pipes closed it only waits.
  bool read(int timeout_ms) {
    if (::poll(fds_.data(), fds_.size(), timeout_ms) <= 0) return false;
    bool got = false;
    for (std::size_t i = 0; i < fds_.size(); ++i) {
      if (fds_[i].fd < 0 || !(fds_[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t n = ::read(fds_[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        into_[i]->append(buffer, std::size_t(n));
        got = true;
      } else if (n == 0 || errno != EINTR) {
        fds_[i].fd = -1;  // poll skips it from now on
      }
    }
    return got;
  }

 private:
  std::array<pollfd, 2> fds_;
  std::array<std::string*, 2> into_;
};

// This program's environment with `changes` ("NAME=value") put in.
std::vector<std::string> environment_with(const std::vector<std::string>& changes) {
  std::vector<std::string> env(changes);
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(changes.begin(), changes.end(), [&](const std::string& c) { return c.starts_with(name); }))
      env.push_back(entry);
  }
  return env;
}

// The pointers execve takes, to strings that outlive them.
std::vector<char*> pointers_to(std::vector<std::string>& words) {
  std::vector<char*> p;
  for (std::string& w : words) p.push_back(w.data());
  p.push_back(nullptr);
  return p;
}
}  // namespace

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::atomic<bool>& cancelled, std::chrono::milliseconds deadline,
                       const std::vector<std::string>& environment) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  auto out = make_pipe();
  auto err = make_pipe();
  auto report = make_pipe();

  // Made before the fork: the child may not allocate.
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv = pointers_to(words);
  std::vector<std::string> env = environment_with(environment);
  std::vector<char*> envp = pointers_to(env);

  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) fail(errno, program.c_str());
  if (pid == 0) become(program.c_str(), argv.data(), envp.data(), parent, out[1].get(), err[1].get(), report[1].get());
  // Set from both sides: a kill that comes before the child's own call
  // still reaches the group.
  ::setpgid(pid, pid);
  out[1].close();
  err[1].close();
  report[1].close();

  // The report pipe closes at the exec; an errno on it means there was none.
  int exec_error = 0;
  ssize_t got = 0;
  while ((got = ::read(report[0].get(), &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
  }
  if (got == ssize_t(sizeof exec_error)) {
    int ignored = 0;
    while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
    }
    fail(exec_error, program.c_str());
  }

  // Both pipes are read together, so a child that fills one while the
  // other is waited on cannot block.
  ProgramRun run;
  Output output(out[0].get(), err[0].get(), run);
  for (bool ended = false; !ended;) {
    if (cancelled || std::chrono::steady_clock::now() >= until) {
      (cancelled ? run.cancelled : run.timed_out) = true;
      break;
    }
    ended = has_ended(pid);
    // Once it has ended, all it wrote is in the pipes: that is read without
    // waiting for something it left behind to close them.
    while (output.read(ended ? 0 : cancel_poll_ms) && ended) {
    }
  }
  // Whatever is left of the group goes: the program itself when it was cut
  // short, and anything it left behind. A program that has ended keeps its
  // status; one that is killed ends at once, so the wait below is short.
  kill_group(pid);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!run.cancelled && !run.timed_out) {
    run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return run;
}

}  // namespace pirukan
