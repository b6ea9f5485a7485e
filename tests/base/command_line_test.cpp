// The window programs' command line: what starts a window, what answers
// without one, and what is refused with exit status 2.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace pirukan {
namespace {

// Puts a program name in front as argv[0], as the system would, and passes pointers into the
// strings of args, which live until the call returns.
CommandLine read(std::vector<std::string> args) {
  args.insert(args.begin(), "pirukan");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return read_command_line(static_cast<int>(argv.size()), argv.data());
}

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

// Catches what answer_without_window writes on each stream. An empty status means no answer was
// given and the window should start.
Answer answer(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const std::optional<int> status = answer_without_window(read(args), {"pirukan", "A game."}, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLine, DataFolderInEitherSpelling) {
  EXPECT_EQ(read({"--data", "/tmp/mine"}).data, "/tmp/mine");
  EXPECT_EQ(read({"--data=/tmp/mine"}).data, "/tmp/mine");
  EXPECT_EQ(read({}).data, std::nullopt);
}

TEST(CommandLine, WindowSystemOptionsAreLeftToIt) {
  // -platform is not refused even though it is not one of this program's own options.
  const CommandLine line = read({"-platform", "offscreen", "--data", "d"});
  EXPECT_EQ(line.refusal, "");
  EXPECT_EQ(line.data, "d");
}

TEST(CommandLine, RefusalsExitWithStatusTwoOnStandardError) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--data"}, {"--data", ""}, {"--data="}, {"--bogus"}, {"stray"},
                                             {"--help", "--bogus"}}) {
    const Answer a = answer(args);
    EXPECT_EQ(a.status, 2) << args[0];
    EXPECT_EQ(a.out, "") << args[0];
    EXPECT_TRUE(a.err.starts_with("pirukan: ")) << a.err;
    EXPECT_NE(a.err.find("Try 'pirukan --help'"), std::string::npos) << a.err;
  }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Answer version = answer({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "pirukan 3.25.0\n");
  // With both --version and --help given, help is what is answered.
  const Answer help = answer({"--version", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: pirukan [--data DIR]\nA game.\n")) << help.out;
  EXPECT_EQ(help.err, "");
  std::ostringstream out, err;
  // A third text, when given, is printed after the help, following a blank line.
  answer_without_window(read({"--help"}), {"pirukan", "A game.", "Opens after the course.\n"}, out, err);
  EXPECT_TRUE(out.str().ends_with("exit\n\nOpens after the course.\n")) << out.str();
}

TEST(CommandLine, NothingToAnswerStartsTheProgram) {
  EXPECT_EQ(answer({"--data", "d"}).status, std::nullopt);
}

}  // namespace
}  // namespace pirukan
