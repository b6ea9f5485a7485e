/*
 * Decides whether a stage can be cleared by running the external solver on it and reading its JSON
 * answer. The closure from solver_search makes a PrivateFolder for each call, writes the stage
 * into it as first_stage and runs the solver on that file. TMPDIR points at the folder, and the
 * ProgramRun goes to verdict_of. Any exception becomes an undecided verdict carrying its message.
 */
#include "editor/solver_search.h"

#include <string.h>

#include <charconv>
#include <utility>

#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"
#include "editor/json_field.h"
#include "editor/private_folder.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;
constexpr const char* solver_name = "pirukan-solve";

StageVerdict undecided(std::string reason) { return {StageVerdict::Kind::undecided, 0, std::move(reason)}; }

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }
}  // namespace

std::optional<fs::path> find_solver(const Installation& installation) {
  return installation.program(solver_name);
}

// The checks run in order: cancelled, then the recognised results, then timed_out, then a
// fallback. A run that printed a result before its deadline is judged by that result.
StageVerdict verdict_of(const ProgramRun& run) {
  // A default StageVerdict has the kind cancelled.
  if (run.cancelled) return {};
  const std::string result = json_field(run.out, "result");
  if (result == "solved") {
    const std::string moves = json_field(run.out, "least_moves");
    int n = 0;
    // from_chars stops at the first non-digit, so "12abc" gives 12. A "solved" with a missing,
    // zero or negative count falls through to the fallback message.
    if (std::from_chars(moves.data(), moves.data() + moves.size(), n).ec == std::errc() && n > 0)
      return {StageVerdict::Kind::clearable, n, ""};
  }
  if (result == "no solution") return {StageVerdict::Kind::not_clearable, 0, ""};
  if (result == "time limit") return undecided(std::to_string(solver_seconds) + "秒では調べきれませんでした。");
  if (result == "memory limit") return undecided("調べる局面が多すぎて調べきれませんでした。");
  if (run.timed_out) return undecided(std::string(solver_name) + "が時間内に答えませんでした。");
  // The first line of stderr is preferred, and stdout is used only when stderr is empty.
  const std::string said = first_line(run.err.empty() ? run.out : run.err);
  // An exit status of 2 reads "終了コード2". With a signal, its number and strsignal's text appear
  // instead.
  const std::string end = run.signal ? "シグナル" + std::to_string(run.signal) + "（" + ::strsignal(run.signal) + "）"
                                     : "終了コード" + std::to_string(run.exit_status);
  return undecided(std::string(solver_name) + "が答えませんでした（" + end + "）。" + (said.empty() ? "" : "\n" + said));
}

StageSearch solver_search(fs::path solver, fs::path data_dir, std::chrono::milliseconds deadline) {
  return [solver = std::move(solver), data_dir = std::move(data_dir), deadline](
             const StageRecord& stage, const std::atomic<bool>& cancelled) -> StageVerdict {
    try {
      // The folder lives until the closure returns, which is after run_program has ended the
      // solver, so its temporary files go with it.
      const PrivateFolder folder;
      write_stage(folder.path(), first_stage, stage);
      // The stage after "--": no path can read as an option. The solver's
      // own temporary files go into the same folder, which goes with them.
      return verdict_of(run_program(solver,
                                    {"--data", data_dir.string(), "--settings", (data_dir / settings_file_name).string(),
                                     "--json", "--limit", std::to_string(solver_seconds), "--",
                                     stage_file_path(folder.path(), first_stage).string()},
                                    cancelled, deadline, {"TMPDIR=" + folder.path().string()}));
    } catch (const std::exception& e) {  // the copy or the process could not be made
      // For example, the std::system_error thrown when PrivateFolder cannot be made.
      return undecided(e.what());
    }
  };
}

}  // namespace pirukan
