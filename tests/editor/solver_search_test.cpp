// The solver program as the editor finds it and reads its answer.
#include "editor/solver_search.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/base/temp_folder.h"

namespace pirukan::testing {
namespace {
namespace fs = std::filesystem;
using Kind = StageVerdict::Kind;

TEST(SolverAnswer, EachResultOfTheSolverIsOneVerdict) {
  struct Case {
    const char* name;
    ProgramRun run;
    Kind kind;
    int moves;
    const char* reason_has;
  };
  const Case cases[] = {
      {"solved",
       {false, 0, R"({"stage":"/tmp/x/1.dat","result":"solved","least_moves":12,"solution":["drop 2"],"positions":9})" "\n", ""},
       Kind::clearable, 12, ""},
      {"no solution", {false, 1, R"({"stage":"1","result":"no solution","positions":3,"seconds":0.000})", ""},
       Kind::not_clearable, 0, ""},
      {"time limit", {false, 1, R"({"result":"time limit","positions":3})", ""}, Kind::undecided, 0, "60秒"},
      {"memory limit", {false, 1, R"({"result":"memory limit"})", ""}, Kind::undecided, 0, "局面が多すぎて"},
      {"refused", {false, 2, "", "pirukan-solve: 設定.dat: line 3: no field\nmore\n"}, Kind::undecided, 0,
       "pirukan-solve: 設定.dat: line 3: no field"},
      {"killed by a signal", {false, -1, "", ""}, Kind::undecided, 0, "終了コード-1"},
      {"solved without a number", {false, 0, R"({"result":"solved"})", ""}, Kind::undecided, 0, ""},
      {"cancelled", {true, -1, "", ""}, Kind::cancelled, 0, ""},
  };
  for (const Case& c : cases) {
    const StageVerdict v = verdict_of(c.run);
    EXPECT_EQ(v.kind, c.kind) << c.name;
    EXPECT_EQ(v.moves, c.moves) << c.name;
    EXPECT_NE(v.reason.find(c.reason_has), std::string::npos) << c.name << ": " << v.reason;
    if (c.kind == Kind::undecided) {
      EXPECT_FALSE(v.reason.empty()) << c.name;
    }
  }
}

TEST(SolverAnswer, OnlyAnExecutableSolverBesideTheProgramIsUsed) {
  TempFolder tmp;
  const fs::path bin = tmp.path() / "bin";
  fs::create_directories(bin);
  const Installation installation(bin);
  EXPECT_EQ(find_solver(installation), std::nullopt);
  std::ofstream(bin / "pirukan-solve") << "#!/bin/sh\n";
  EXPECT_EQ(find_solver(installation), std::nullopt);  // not executable
  fs::permissions(bin / "pirukan-solve", fs::perms::owner_exec, fs::perm_options::add);
  EXPECT_EQ(find_solver(installation), bin / "pirukan-solve");
}

TEST(SolverAnswer, ASolverThatCannotRunLeavesTheStageUndecided) {
  TempFolder tmp;
  const std::atomic<bool> never{false};
  StageRecord stage;
  stage.falling_list = {"H"};
  const StageVerdict v = solver_search(tmp.path() / "missing", tmp.path())(stage, never);
  EXPECT_EQ(v.kind, Kind::undecided);
  EXPECT_NE(v.reason.find("missing"), std::string::npos) << v.reason;
}

}  // namespace
}  // namespace pirukan::testing
