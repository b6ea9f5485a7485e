/*
 * Runs the generator as a child process and turns its result into candidate stages. The closure
 * that stagegen_search returns makes a private folder, points the FigureProgress at the count file
 * there, builds the arguments, and runs the program under a deadline. It then stops the progress
 * watch and reads the candidates from the program's output lines. FigureProgress is shared between
 * that run and whichever thread asks found(), so both of its methods take its mutex.
 */
#include "editor/figure_search.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

#include "datafiles/field_reader.h"
#include "editor/json_field.h"
#include "editor/private_folder.h"

namespace pirukan {
namespace {
namespace fs = std::filesystem;
constexpr const char* stagegen_name = "pirukan-stagegen";
constexpr int exit_no_figure = 3;  // the generator's word for a figure that cannot meet its goal
// Most pieces taken off a figure: past that, the lists grow dull to drop.
constexpr int most_pieces = 6;

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

FigureResult failed(std::string reason) { return {FigureResult::Kind::failed, {}, std::move(reason)}; }

template <class Number>
bool read_number(const std::string& text, Number& n) {
  // An empty text is refused before parsing; from_chars only needs a number at the start, so
  // characters after it are not checked.
  return !text.empty() && std::from_chars(text.data(), text.data() + text.size(), n).ec == std::errc();
}

// The columns bottom up as the generator's --board takes them.
std::string board_columns(const StageRecord& figure) {
  std::string columns_text;
  for (int x = 1; x <= columns; ++x) {
    if (x > 1) columns_text += "/";
    // next_free_row is read here with index x - 1 for column x. With H under C in column 1 (next
    // free row 3) and an empty column 2, the text is "H C/" before column 3's text; an empty
    // column still gets its slash.
    for (int y = 1; y < figure.next_free_row[x - 1]; ++y)
      columns_text += (y > 1 ? " " : "") + figure.board[cell_index(x, y)];
  }
  return columns_text;
}

// Pieces to take off: a few, and no more than the figure has with the
// filler the generator may add under its top.
std::string pieces_range(const StageRecord& figure) {
  const int atoms =
      int(std::count_if(figure.board.begin(), figure.board.end(), [](const std::string& s) { return !s.empty(); }));
  // Example: 0 atoms gives "1-2", 3 atoms gives least 2 and most clamp(5, 2, 6), so "2-5", and 10
  // atoms gives "2-6".
  const int least = std::clamp(atoms, 1, 2);
  const int most = std::clamp(atoms + 2, least, most_pieces);
  return std::to_string(least) + "-" + std::to_string(most);
}

std::string number_text(double v) {
  std::ostringstream o;
  // Uses the stream's default format: 10 prints as "10" and 2.5 as "2.5".
  o << v;
  return o.str();
}
}  // namespace

int FigureProgress::found() const {
  const std::lock_guard lock(mutex_);
  // No watched file, or one the generator has not written yet, reads as 0 found.
  if (file_.empty()) return 0;
  std::ifstream in(file_);
  int n = 0;
  return in >> n ? n : 0;
}

void FigureProgress::watch(fs::path file) {
  const std::lock_guard lock(mutex_);
  file_ = std::move(file);
}

std::optional<fs::path> find_stagegen(const Installation& installation) {
  return installation.program(stagegen_name);
}

std::vector<std::string> stagegen_arguments(const StageRecord& figure, const FigureGoal& goal,
                                            const FigureBounds& bounds, const fs::path& out,
                                            const fs::path& progress) {
  std::vector<std::string> args{"--goal", stagegen_goal(goal), "--board", board_columns(figure),
                                "--pieces", pieces_range(figure), "--seed",
                                std::to_string(bounds.seed ? *bounds.seed : std::random_device{}())};
  if (bounds.tries > 0) args.insert(args.end(), {"--tries", std::to_string(bounds.tries)});
  else args.insert(args.end(), {"--seconds", number_text(bounds.seconds)});
  args.insert(args.end(), {"--keep", std::to_string(bounds.keep), "--limit", std::to_string(bounds.proof_seconds),
                           "--memory", std::to_string(bounds.memory_mib), "--out", out.string(), "--progress",
                           progress.string()});
  return args;
}

FigureResult figure_result_of(const ProgramRun& run, const fs::path& out) {
  // A cancelled run returns the default FigureResult, whose kind is cancelled, before its exit
  // status is looked at.
  if (run.cancelled) return {};
  if (run.exit_status == exit_no_figure) return {FigureResult::Kind::no_figure, {}, first_line(run.err)};
  // This is checked after the no-figure exit status, so that status wins even when the deadline
  // also passed.
  if (run.timed_out) return failed(std::string(stagegen_name) + "が時間内に終わりませんでした。");
  if (run.exit_status != 0) {
    const std::string end =
        run.signal ? "シグナル" + std::to_string(run.signal) : "終了コード" + std::to_string(run.exit_status);
    const std::string said = first_line(run.err);
    return failed(std::string(stagegen_name) + "が途中で終わりました（" + end + "）。" +
                  (said.empty() ? "" : "\n" + said));
  }
  FigureResult result{FigureResult::Kind::built, {}, ""};
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    const std::string file = json_field(line, "file");
    FigureCandidate c;
    // Only a name the generator writes: a digit or more and ".dat".
    if (file.size() < 5 || !file.ends_with(".dat") ||
        !std::all_of(file.begin(), file.end() - 4, [](char ch) { return ch >= '0' && ch <= '9'; }) ||
        !read_number(json_field(line, "least_moves"), c.least_moves) ||
        !read_number(json_field(line, "first_moves"), c.first_moves) ||
        !read_number(json_field(line, "winning_first_moves"), c.winning_first_moves) ||
        !read_number(json_field(line, "random_win"), c.random_win))
      return failed(std::string(stagegen_name) + "の出力が読めません。\n" + line.substr(0, 200));
    try {
      c.stage = read_stage_file(out / file, most_falling_for_editor);
    } catch (const DataFileError& e) {
      return failed(e.what());
    }
    result.candidates.push_back(std::move(c));
  }
  // A run that exits 0 but prints no lines counts as nothing built.
  if (result.candidates.empty()) result.kind = FigureResult::Kind::nothing_built;
  return result;
}

FigureSearch stagegen_search(fs::path stagegen, FigureBounds bounds) {
  return [stagegen = std::move(stagegen), bounds](const StageRecord& figure, const FigureGoal& goal,
                                                  const std::atomic<bool>& cancelled,
                                                  FigureProgress& progress) -> FigureResult {
    try {
      const PrivateFolder folder;
      const fs::path out = folder.path() / "candidates", counted = folder.path() / "found";
      progress.watch(counted);
      // A bounded run ends by itself; the deadline is for one that hangs:
      // the search, the last proof and a margin for the start.
      const auto deadline =
          bounds.tries > 0
              ? std::chrono::milliseconds(std::chrono::hours(1))
              : std::chrono::milliseconds(std::int64_t((bounds.seconds + bounds.proof_seconds + 10) * 1000));
      const ProgramRun run = run_program(stagegen, stagegen_arguments(figure, goal, bounds, out, counted), cancelled,
                                         deadline, {"TMPDIR=" + folder.path().string()});
      // The watch is cleared before the folder goes at the end of this scope, so found() never
      // reads a file that is about to vanish. figure_result_of reads the candidate files while the
      // folder still exists.
      progress.watch({});
      return figure_result_of(run, out);
    } catch (const std::exception& e) {  // the folder or the process could not be made
      // Clearing the watch here too means a failed run leaves no stale path behind.
      progress.watch({});
      return failed(e.what());
    }
  };
}

}  // namespace pirukan
