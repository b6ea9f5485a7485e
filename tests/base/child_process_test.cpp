// Running another program: what it prints on both streams, its exit status,
// and a cancel that kills it instead of waiting for it.
#include "platform/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace pirukan {
namespace {

TEST(ChildProcess, CollectsBothStreamsAndTheExitStatus) {
  const std::atomic<bool> never{false};
  // More than a pipe holds on each stream, so reading one only would hang.
  const ProgramRun run = run_program(
      "/bin/sh", {"-c", "head -c 200000 /dev/zero | tr '\\0' o; head -c 200000 /dev/zero | tr '\\0' e >&2; exit 3", "x"},
      never);
  EXPECT_FALSE(run.cancelled);
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.out, std::string(200000, 'o'));
  EXPECT_EQ(run.err, std::string(200000, 'e'));
}

TEST(ChildProcess, ArgumentsReachTheProgramUnchangedWithoutAShell) {
  const std::atomic<bool> never{false};
  const ProgramRun run = run_program("/bin/echo", {"a b", "$HOME", ";", "ステージ"}, never);
  EXPECT_EQ(run.out, "a b $HOME ; ステージ\n");
  EXPECT_EQ(run.exit_status, 0);
}

TEST(ChildProcess, ACancelKillsTheProgramSoon) {
  std::atomic<bool> cancelled{false};
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    cancelled = true;
  });
  const ProgramRun run = run_program("/bin/sleep", {"30"}, cancelled);
  canceller.join();
  EXPECT_TRUE(run.cancelled);  // only a kill ends the run before the program does
  EXPECT_EQ(run.exit_status, -1);
}

TEST(ChildProcess, AProgramThatIsNotThereCannotStart) {
  const std::atomic<bool> never{false};
  EXPECT_THROW(run_program("/nonexistent/pirukan-solve", {}, never), std::system_error);
}

}  // namespace
}  // namespace pirukan
