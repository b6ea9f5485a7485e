// pirukan-solve [--data DIR] [--settings FILE] [--json] [--first-moves]
//               [--limit SECONDS] [--memory MIB] STAGE...
// Finds the least number of moves that meets each stage's goal and prints
// one such solution as a pirukan-sim script.
#include <charconv>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "headless/json.h"
#include "platform/data_folder.h"
#include "script.h"
#include "search.h"

namespace {
namespace fs = std::filesystem;
using namespace pirukan;
using namespace pirukan::solve;
using sim::json_string;

constexpr int exit_unsolved = 1;  // a stage without a solution, or a limit reached
constexpr int exit_refused = 2;   // bad arguments or a file that cannot be read

struct Options {
  fs::path data_dir;
  std::optional<fs::path> settings_file;
  bool json = false;
  bool first_moves = false;
  Limits limits;
  std::vector<std::string> stages;
};

// A positive number: seconds, or mebibytes.
std::optional<double> positive(const std::string& text) {
  double v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || err != std::errc() || end != text.data() + text.size() || v <= 0) return std::nullopt;
  return v;
}

std::optional<Options> read_options(int argc, char** argv) {
  Options o;
  bool options_end = false;  // after "--" every argument is a stage
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (options_end || !a.starts_with("--")) {
      o.stages.push_back(a);
    } else if (a == "--") {
      options_end = true;
    } else if (a == "--data" && has_value) {
      o.data_dir = argv[++i];
    } else if (a == "--settings" && has_value) {
      o.settings_file = argv[++i];
    } else if (a == "--limit" && has_value) {
      const auto s = positive(argv[++i]);
      if (!s) return std::nullopt;
      o.limits.seconds = *s;
    } else if (a == "--memory" && has_value) {
      const auto mib = positive(argv[++i]);
      if (!mib) return std::nullopt;
      o.limits.memory_bytes = std::size_t(*mib * (1 << 20));
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--first-moves") {
      o.first_moves = true;
    } else {
      return std::nullopt;
    }
  }
  if (o.stages.empty()) return std::nullopt;
  if (o.data_dir.empty()) o.data_dir = data_folder(argv[0]);  // as the game finds it
  return o;
}

// A stage number 1..39 of the data folder, or nothing for a path.
std::optional<int> stage_number(const std::string& arg) {
  int n = 0;
  auto [end, err] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
  if (arg.empty() || err != std::errc() || end != arg.data() + arg.size()) return std::nullopt;
  return n;
}

struct Report {
  std::string stage;
  std::optional<int> number;
  Result result;
  std::optional<FirstMoves> first_moves;
};

const char* verdict_name(Verdict v) {
  switch (v) {
    case Verdict::solved: return "solved";
    case Verdict::no_solution: return "no solution";
    case Verdict::time_limit: return "time limit";
    case Verdict::memory_limit: return "memory limit";
  }
  return "";
}

std::string seconds_text(double s) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(3) << s;
  return out.str();
}

void print_json(const Report& r) {
  sim::JsonList solution = sim::json_array();
  for (const std::string& line : move_lines(r.result.solution)) solution.add(json_string(line));
  sim::JsonList o = sim::json_object();
  o.add("stage", json_string(r.stage)).add("result", json_string(verdict_name(r.result.verdict)));
  if (r.result.verdict == Verdict::solved)
    o.add("least_moves", std::to_string(r.result.solution.size())).add("solution", solution.str());
  o.add("positions", std::to_string(r.result.positions)).add("seconds", seconds_text(r.result.seconds));
  if (r.first_moves) {
    o.add("first_moves", std::to_string(r.first_moves->distinct));
    o.add("winning_first_moves", std::to_string(r.first_moves->winning));
    if (r.first_moves->cut_short) o.add("first_moves_cut_short", json_string(verdict_name(*r.first_moves->cut_short)));
  }
  std::cout << o.str() << "\n";
}

void print_text(const Report& r, const Options& o) {
  const Result& res = r.result;
  std::cout << "# stage " << r.stage << ": ";
  switch (res.verdict) {
    case Verdict::solved: std::cout << "least moves " << res.solution.size(); break;
    case Verdict::no_solution:
      std::cout << "no solution within the falling list and the diamonds after it";
      break;
    case Verdict::time_limit: std::cout << "the time limit of " << o.limits.seconds << " s ran out"; break;
    case Verdict::memory_limit:
      std::cout << "the table of seen positions reached its bound of " << (o.limits.memory_bytes >> 20)
                << " MiB";
      break;
  }
  std::cout << "; " << res.positions << " positions searched in " << seconds_text(res.seconds) << " s\n";
  if (r.first_moves) {
    std::cout << "# first moves: " << r.first_moves->winning << " of " << r.first_moves->distinct
              << " still lead to a solution";
    if (r.first_moves->cut_short) std::cout << " (a search was cut short: " << verdict_name(*r.first_moves->cut_short) << ")";
    std::cout << "\n";
  }
  if (res.verdict != Verdict::solved) return;
  if (r.number)
    for (const std::string& line : stage_start_lines(*r.number, !o.settings_file)) std::cout << line << "\n";
  else
    std::cout << "# to replay: the file as a stage of the driver's data folder, chosen by its menu item\n";
  for (const std::string& line : move_lines(res.solution)) std::cout << line << "\n";
}

Report solve_stage(const std::string& arg, const Options& o) {
  Report r{arg, stage_number(arg), {}, std::nullopt};
  if (r.number && (*r.number < first_stage || *r.number > last_stage))
    throw DataFileError("no stage " + arg + ": the stages are 1.." + std::to_string(last_stage));
  const fs::path file = r.number ? stage_file_path(o.data_dir, *r.number) : fs::path(arg);
  const StageRecord record = read_stage_file(file, most_falling_for_game);  // says what is wrong with a bad file
  StagePlay play({o.data_dir, o.settings_file, file});
  Solver solver(play, record.falling_count(), o.limits);
  r.result = solver.solve();
  if (o.first_moves) r.first_moves = solver.first_moves();
  return r;
}
}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> o = read_options(argc, argv);
  if (!o) {
    std::cerr << "usage: pirukan-solve [--data DIR] [--settings FILE] [--json] [--first-moves] "
                 "[--limit SECONDS] [--memory MIB] STAGE...\n"
                 "  STAGE is a stage number of the data folder or the path of a stage file\n";
    return exit_refused;
  }
  int status = 0;
  for (const std::string& stage : o->stages) {
    try {
      const Report r = solve_stage(stage, *o);
      o->json ? print_json(r) : print_text(r, *o);
      if (r.result.verdict != Verdict::solved) status = std::max(status, exit_unsolved);
    } catch (const std::exception& e) {
      std::cerr << "pirukan-solve: " << e.what() << "\n";
      status = exit_refused;
    }
    std::cout.flush();
  }
  return status;
}
