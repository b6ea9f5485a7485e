// The solver program as the editor finds it and reads its answer.
#include "editor/solver_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "tests/base/temp_folder.h"

namespace pirukan::testing {
namespace {
namespace fs = std::filesystem;
using Kind = StageVerdict::Kind;

// Each case feeds one ProgramRun to verdict_of and checks the kind, the moves and a piece of the
// reason. An empty reason_has matches any reason, because find("") returns 0, so those cases test
// only the kind and the moves.
TEST(SolverAnswer, EachResultOfTheSolverIsOneVerdict) {
  struct Case {
    const char* name;
    ProgramRun run;
    Kind kind;
    int moves;
    const char* reason_has;
  };
  // Builds a run that ended normally with the given status and output. Every other field keeps the
  // default of a fresh ProgramRun.
  const auto exited = [](int status, std::string out, std::string err = "") {
    ProgramRun r;
    r.exit_status = status;
    r.out = std::move(out);
    r.err = std::move(err);
    return r;
  };
  // Each of these runs leaves exit_status at its default and sets one flag. SIGSEGV is signal 11
  // on this platform, the number the expected reason quotes.
  ProgramRun crashed, timed_out, cancelled;
  crashed.signal = SIGSEGV;
  timed_out.timed_out = true;
  cancelled.cancelled = true;
  // Moves are 12 only for the clearable case and 0 for the rest. "solved without a number" shows
  // that a solved result lacking least_moves is not taken as clearable. "refused" expects the
  // first line of standard error in the reason.
  const Case cases[] = {
      {"solved",
       exited(0, R"({"stage":"/tmp/x/1.dat","result":"solved","least_moves":12,"solution":["drop 2"],"positions":9})" "\n"),
       Kind::clearable, 12, ""},
      {"no solution", exited(1, R"({"stage":"1","result":"no solution","positions":3,"seconds":0.000})"),
       Kind::not_clearable, 0, ""},
      {"time limit", exited(1, R"({"result":"time limit","positions":3})"), Kind::undecided, 0, "60秒"},
      {"memory limit", exited(1, R"({"result":"memory limit"})"), Kind::undecided, 0, "局面が多すぎて"},
      {"refused", exited(2, "", "pirukan-solve: 設定.dat: line 3: no field\nmore\n"), Kind::undecided, 0,
       "pirukan-solve: 設定.dat: line 3: no field"},
      {"crashed: the signal is named", crashed, Kind::undecided, 0, "シグナル11（Segmentation fault）"},
      {"no answer by the deadline", timed_out, Kind::undecided, 0, "時間内に答えませんでした"},
      {"solved without a number", exited(0, R"({"result":"solved"})"), Kind::undecided, 0, ""},
      {"cancelled", cancelled, Kind::cancelled, 0, ""},
  };
  for (const Case& c : cases) {
    const StageVerdict v = verdict_of(c.run);
    EXPECT_EQ(v.kind, c.kind) << c.name;
    EXPECT_EQ(v.moves, c.moves) << c.name;
    EXPECT_NE(v.reason.find(c.reason_has), std::string::npos) << c.name << ": " << v.reason;
    // An undecided verdict must carry some reason even when reason_has is empty, as for "solved
    // without a number".
    if (c.kind == Kind::undecided) {
      EXPECT_FALSE(v.reason.empty()) << c.name;
    }
  }
}

// find_solver looks in the installation's bin folder. It yields nullopt while the file is missing
// and again while it exists without the owner execute bit.
TEST(SolverAnswer, OnlyAnExecutableSolverBesideTheProgramIsUsed) {
  TempFolder tmp;
  const fs::path bin = tmp.path() / "bin";
  fs::create_directories(bin);
  const Installation installation(bin);
  EXPECT_EQ(find_solver(installation), std::nullopt);
  std::ofstream(bin / "pirukan-solve") << "#!/bin/sh\n";
  EXPECT_EQ(find_solver(installation), std::nullopt);  // not executable
  // perm_options::add keeps the bits the file already has and only adds owner execute.
  fs::permissions(bin / "pirukan-solve", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_EQ(find_solver(installation), bin / "pirukan-solve");
}

// solver_search returns a callable taken with the stage and a cancel flag that stays false. The
// path that cannot run must appear in the reason.
TEST(SolverAnswer, ASolverThatCannotRunLeavesTheStageUndecided) {
  TempFolder tmp;
  const std::atomic<bool> never{false};
  StageRecord stage;
  stage.falling_list = {"H"};
  const StageVerdict v = solver_search(tmp.path() / "missing", tmp.path())(stage, never);
  EXPECT_EQ(v.kind, Kind::undecided);
  EXPECT_NE(v.reason.find("missing"), std::string::npos) << v.reason;
}

// Solvers that never answer, or answer oddly: the search returns by its
// deadline with the stage undecided, and the stage is given after "--" as
// an absolute path, whatever TMPDIR says.
TEST(SolverAnswer, EverySearchReturnsAndSaysWhy) {
  TempFolder tmp;
  // The "answers" script writes each argument it was given to this file, one per line.
  const fs::path args = tmp.path() / "args";
  struct Case {
    const char* what;
    std::string script;
    Kind kind;
    const char* reason_has;
  };
  // Closing stdout and stderr ends the output early, but the search must still wait for the
  // deadline. A script that exits 0 while its background sleep lives must be reported by its exit
  // code, not as a timeout.
  const Case cases[] = {
      {"sleeps", "sleep 30", Kind::undecided, "時間内に答えませんでした"},
      {"closes its output and keeps running", "exec >&- 2>&-; sleep 30", Kind::undecided, "時間内に答えませんでした"},
      {"leaves a grandchild", "sleep 30 & exit 0", Kind::undecided, "終了コード0"},
      {"crashes", "kill -SEGV $$", Kind::undecided, "シグナル11"},
      {"answers", "for a; do echo \"$a\"; done > " + args.string() + R"(; echo '{"result":"solved","least_moves":4}')",
       Kind::clearable, ""},
  };
  // With XDG_RUNTIME_DIR unset, TMPDIR decides where the private folders go. The emptiness check
  // after the loop depends on this.
  const char* old_runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept_runtime = old_runtime ? old_runtime : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  const fs::path old_cwd = fs::current_path();
  // The working folder becomes tmp so the relative TMPDIR "--t" resolves there. A folder named
  // like an option tests that the stage path reaches the solver absolute and after "--".
  fs::current_path(tmp.path());
  fs::create_directory("--t");
  ::setenv("TMPDIR", "--t", 1);
  StageRecord stage;
  stage.falling_list = {"H"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path solver = tmp.path() / "pirukan-solve";
    std::ofstream(solver) << "#!/bin/sh\n" << c.script << "\n";
    fs::permissions(solver, fs::perms::owner_all);
    const std::atomic<bool> never{false};
    // A 500 ms deadline keeps the "sleep 30" cases short while still requiring the search to
    // return.
    const StageVerdict v = solver_search(solver, tmp.path(), std::chrono::milliseconds(500))(stage, never);
    EXPECT_EQ(v.kind, c.kind) << v.reason;
    EXPECT_NE(v.reason.find(c.reason_has), std::string::npos) << v.reason;
  }
  // The args file holds the arguments of the "answers" run, the only script that writes it. Its
  // last two words must be "--" and an absolute stage path.
  std::ifstream given(args);
  std::vector<std::string> words;
  for (std::string w; std::getline(given, w);) words.push_back(w);
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[words.size() - 2], "--");
  EXPECT_TRUE(fs::path(words.back()).is_absolute()) << words.back();
  EXPECT_TRUE(fs::is_empty(tmp.path() / "--t"));  // the private folders went
  ::unsetenv("TMPDIR");
  if (old_runtime) ::setenv("XDG_RUNTIME_DIR", kept_runtime.c_str(), 1);
  fs::current_path(old_cwd);
}

// The private folders of searches cut short by a kill go at the editor's
// next start: only folders of their name, and none a search holds now.
TEST(SolverAnswer, AKilledEditorsPrivateFoldersGoAtTheNextStart) {
  // Pointing XDG_RUNTIME_DIR at a fresh folder makes remove_stale_private_folders scan only the
  // folders made here.
  TempFolder runtime;
  const char* old_runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept_runtime = old_runtime ? old_runtime : "";
  ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  struct Case {
    const char* name;
    bool searching, removed;
  };
  // Only the unlocked "pirukan-editor-" folder with a six-character suffix goes. The locked one,
  // the seven-character suffix and the other prefix all stay.
  const Case cases[] = {
      {"pirukan-editor-a1B2c3", false, true},
      {"pirukan-editor-d4E5f6", true, false},
      {"pirukan-editor-a1B2c3d", false, false},
      {"pirukan-solver-a1B2c3", false, false},
  };
  std::vector<int> locks;
  for (const Case& c : cases) {
    fs::create_directory(runtime.path() / c.name);
    std::ofstream(runtime.path() / c.name / "1.dat") << "x";
    if (c.searching) {
      // An open directory descriptor holding an exclusive flock stands for a search in progress,
      // so that folder must survive.
      locks.push_back(::open((runtime.path() / c.name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
    }
  }
  remove_stale_private_folders();
  for (const Case& c : cases) EXPECT_EQ(fs::exists(runtime.path() / c.name), !c.removed) << c.name;
  // The locks are held through the check and released only afterwards.
  for (int fd : locks) ::close(fd);
  if (old_runtime) ::setenv("XDG_RUNTIME_DIR", kept_runtime.c_str(), 1);
  else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace pirukan::testing
