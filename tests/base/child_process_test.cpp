// Running another program: what it prints on both streams, its exit status,
// and a cancel or a deadline that kills it instead of waiting for it.
#include "platform/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "temp_folder.h"

namespace pirukan {
namespace {
using namespace std::chrono_literals;

// Whether process pid is gone (or a zombie no one reaps).
bool gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string skip, state;
  return !(stat >> skip >> skip >> state) || state == "Z";
}

bool gone_soon(pid_t pid) {
  for (int i = 0; i < 100 && !gone(pid); ++i) std::this_thread::sleep_for(50ms);
  return gone(pid);
}

TEST(ChildProcess, CollectsBothStreamsAndTheExitStatus) {
  const std::atomic<bool> never{false};
  // More than a pipe holds on each stream, so reading one only would hang.
  const ProgramRun run = run_program(
      "/bin/sh", {"-c", "head -c 200000 /dev/zero | tr '\\0' o; head -c 200000 /dev/zero | tr '\\0' e >&2; exit 3", "x"},
      never);
  EXPECT_FALSE(run.cancelled);
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, std::string(200000, 'o'));
  EXPECT_EQ(run.err, std::string(200000, 'e'));
}

TEST(ChildProcess, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  const std::atomic<bool> never{false};
  const ProgramRun run = run_program("/bin/echo", {"a b", "$HOME", ";", "ステージ"}, never);
  EXPECT_EQ(run.out, "a b $HOME ; ステージ\n");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ChildProcess, TheEnvironmentIsThisProgramsWithTheChangesGiven) {
  const std::atomic<bool> never{false};
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string kept_tmpdir = tmpdir ? tmpdir : "";
  ::setenv("PIRUKAN_TEST_KEPT", "kept", 1);
  ::setenv("TMPDIR", "/old", 1);
  const ProgramRun run =
      run_program("/bin/sh", {"-c", "echo $PIRUKAN_TEST_KEPT $TMPDIR $PIRUKAN_TEST_NEW"}, never, std::chrono::hours(1),
                  {"TMPDIR=/new", "PIRUKAN_TEST_NEW=added"});
  EXPECT_EQ(run.out, "kept /new added\n");
  ::unsetenv("PIRUKAN_TEST_KEPT");
  if (tmpdir) ::setenv("TMPDIR", kept_tmpdir.c_str(), 1);
  else ::unsetenv("TMPDIR");
}

TEST(ChildProcess, ACancelKillsTheProgramSoon) {
  // Also one that no longer writes anything: the cancel is seen all the same.
  for (const char* script : {"sleep 30", "exec >&- 2>&-; sleep 30"}) {
    SCOPED_TRACE(script);
    std::atomic<bool> cancelled{false};
    std::thread canceller([&] {
      std::this_thread::sleep_for(100ms);
      cancelled = true;
    });
    const ProgramRun run = run_program("/bin/sh", {"-c", script}, cancelled);
    canceller.join();
    EXPECT_TRUE(run.cancelled);  // only a kill ends the run before the program does
    EXPECT_EQ(run.exit_status, -1);
  }
}

// Programs that never answer: each run returns at its deadline or when the
// program has ended, with nothing of it left running.
TEST(ChildProcess, NoProgramIsWaitedForPastItsDeadlineOrItsEnd) {
  const std::atomic<bool> never{false};
  testing::TempFolder tmp;
  const std::string pid_file = (tmp.path() / "pid").string();
  struct Case {
    const char* what;
    std::string script;
    bool timed_out;
    int exit_status, signal;
    std::string out;
  };
  const Case cases[] = {
      {"sleeps", "sleep 30", true, -1, 0, ""},
      {"closes its output and keeps running", "exec >&- 2>&-; sleep 30", true, -1, 0, ""},
      {"leaves a grandchild holding its output", "sleep 30 & echo $! > " + pid_file + "; echo done", false, 0, 0, "done\n"},
      {"crashes", "kill -SEGV $$", false, -1, SIGSEGV, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(pid_file);
    const ProgramRun run = run_program("/bin/sh", {"-c", c.script}, never, 500ms);
    EXPECT_EQ(run.timed_out, c.timed_out);
    EXPECT_EQ(run.exit_status, c.exit_status);
    EXPECT_EQ(run.signal, c.signal);
    EXPECT_EQ(run.out, c.out);
    pid_t left = 0;
    if (std::ifstream(pid_file) >> left) EXPECT_TRUE(gone_soon(left));
  }
}

// A parent killed outright takes its program with it.
TEST(ChildProcess, TheProgramDiesWithItsParent) {
  testing::TempFolder tmp;
  const std::string pid_file = (tmp.path() / "pid").string();
  const pid_t parent = ::fork();
  ASSERT_GE(parent, 0);
  if (parent == 0) {
    const std::atomic<bool> never{false};
    run_program("/bin/sh", {"-c", "echo $$ > " + pid_file + ".new; mv " + pid_file + ".new " + pid_file + "; exec sleep 30"}, never);
    ::_exit(0);
  }
  pid_t child = 0;
  for (int i = 0; i < 200 && !(std::ifstream(pid_file) >> child); ++i) std::this_thread::sleep_for(20ms);
  ::kill(parent, SIGKILL);
  ::waitpid(parent, nullptr, 0);
  ASSERT_GT(child, 0);
  EXPECT_TRUE(gone_soon(child));
}

TEST(ChildProcess, AProgramThatIsNotThereCannotStart) {
  const std::atomic<bool> never{false};
  EXPECT_THROW(run_program("/nonexistent/pirukan-solve", {}, never), std::system_error);
}

}  // namespace
}  // namespace pirukan
