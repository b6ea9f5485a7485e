#pragma once
// Stages made from a finished figure by the generator program
// pirukan-stagegen, run as a process of its own as the solver is
// (solver_search.h): it takes the figure apart backwards and proves and
// rates each candidate with the solver's search, which the editor does not
// link.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/stage_file.h"
#include "editor/figure_goal.h"
#include "platform/child_process.h"
#include "platform/data_folder.h"

namespace pirukan {

// A stage the generator made and proved, with its rating: the fewest pieces
// to drop, how many of the first moves still win, and the chance that a
// player dropping at random wins.
struct FigureCandidate {
  StageRecord stage;
  int least_moves = 0;
  int first_moves = 0;
  int winning_first_moves = 0;
  double random_win = 0;
};

struct FigureResult {
  // no_figure: the figure cannot meet the goal (no molecule, or another
  // first); nothing_built: the run found no stage; failed: the run did not
  // end as it should, reason says how.
  enum class Kind { built, no_figure, nothing_built, failed, cancelled };
  Kind kind = Kind::cancelled;
  std::vector<FigureCandidate> candidates;  // best first
  std::string reason;
};

// How far one run goes.
struct FigureBounds {
  double seconds = 10;   // the generator's whole search: most figures give their first stages in a moment
  long long tries = 0;   // above 0: this many draws instead, the same for the same seed
  std::optional<std::uint64_t> seed;  // none: a new one each run, so that a run again finds others
  int keep = 10;         // the candidates listed
  int proof_seconds = 5; // one candidate's proof
  int memory_mib = 256;  // one candidate's proof
};

// The number of candidates the running generator has found, which it keeps
// in a file of the run's private folder; read from any thread.
class FigureProgress {
 public:
  int found() const;
  // The run's file, or none (empty) once the run is over.
  void watch(std::filesystem::path file);

 private:
  mutable std::mutex mutex_;
  std::filesystem::path file_;
};

// Runs on any thread; returns a cancelled result soon after `cancelled`
// turns true, the generator then killed.
using FigureSearch = std::function<FigureResult(const StageRecord& figure, const FigureGoal& goal,
                                                const std::atomic<bool>& cancelled, FigureProgress& progress)>;

// The generator beside the running program, as find_solver finds the solver.
std::optional<std::filesystem::path> find_stagegen(const Installation& installation);

// Each run writes into a private folder (private_folder.h), which goes
// with everything in it; the generator is killed past its bounds.
FigureSearch stagegen_search(std::filesystem::path stagegen, FigureBounds bounds = {});

// The generator's arguments for one run whose output goes to `out`.
std::vector<std::string> stagegen_arguments(const StageRecord& figure, const FigureGoal& goal,
                                            const FigureBounds& bounds, const std::filesystem::path& out,
                                            const std::filesystem::path& progress);

// The result of one run: its candidates read from the stage files in `out`
// that its lines of JSON name, with the ratings the lines give.
FigureResult figure_result_of(const ProgramRun& run, const std::filesystem::path& out);

}  // namespace pirukan
