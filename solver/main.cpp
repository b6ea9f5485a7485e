// pirukan-solve [--data DIR] [--settings FILE] [--json] [--first-moves]
//               [--rate] [--limit SECONDS] [--memory MIB] [--diamonds N]
//               STAGE...
// Finds the least number of moves that meets each stage's goal and prints
// one such solution as a pirukan-sim script; with --rate, walks every
// position of each stage instead and prints its rating as a JSON object.
#include <charconv>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "datafiles/field_reader.h"
#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"
#include "headless/json.h"
#include "limit_options.h"
#include "molecules/catalogue.h"
#include "platform/data_folder.h"
#include "platform/key_codes.h"
#include "platform/option_values.h"
#include "rating.h"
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
  std::string refusal;  // what is wrong with the arguments; empty when nothing
  fs::path data_dir;  // empty: the game's, found when a stage number needs it
  const char* program = "";  // argv[0]: where the game's data folder is looked for
  std::optional<fs::path> settings_file;
  bool json = false;
  bool first_moves = false;
  bool rate = false;
  Limits limits;
  std::vector<std::string> stages;
};

Options refused(std::string why) {
  Options o;
  o.refusal = std::move(why);
  return o;
}

Options read_options(int argc, char** argv) {
  Options o;
  bool options_end = false;  // after "--" every argument is a stage
  try {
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
        o.limits.seconds = seconds_limit(a, argv[++i]);
      } else if (a == "--memory" && has_value) {
        o.limits.memory_bytes = memory_limit(a, argv[++i]);
      } else if (a == "--diamonds" && has_value) {
        o.limits.diamonds_after_list = diamonds_limit(a, argv[++i]);
      } else if (a == "--json") {
        o.json = true;
      } else if (a == "--first-moves") {
        o.first_moves = true;
      } else if (a == "--rate") {
        o.rate = true;
      } else {
        return refused("unrecognized option '" + a + "'" + (has_value ? "" : " or its value missing"));
      }
    }
  } catch (const BadOption& e) {
    return refused(e.what());
  }
  if (o.stages.empty()) return refused("no stage given");
  o.program = argv[0];
  return o;
}

// A stage number 1..39 of the data folder, or nothing for a path.
std::optional<int> stage_number(const std::string& arg) {
  int n = 0;
  auto [end, err] = std::from_chars(arg.data(), arg.data() + arg.size(), n);
  if (arg.empty() || err != std::errc() || end != arg.data() + arg.size()) return std::nullopt;
  return n;
}

struct StageReport {
  std::string stage;
  std::optional<int> number;
  Result result;
  std::optional<FirstMoves> first_moves;
  std::optional<StageRating> rating;  // instead of the result
};

const char* verdict_name(Verdict v) {
  switch (v) {
    case Verdict::solved: return "solved";
    case Verdict::no_solution: return "no solution";
    case Verdict::time_limit: return "time limit";
    case Verdict::memory_limit: return "memory limit";
    case Verdict::stopped: return "stopped";
  }
  return "";
}

std::string seconds_text(double s) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(3) << s;
  return out.str();
}

void print_json(const StageReport& r) {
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

// The rating's figures under the names of the solver's own where they mean
// the same.
void print_rating(const StageReport& r) {
  const StageRating& rating = *r.rating;
  auto list_of = [](const auto& values, auto text) {
    sim::JsonList list = sim::json_array();
    for (const auto& v : values) list.add(text(v));
    return list.str();
  };
  auto number = [](auto v) { return std::to_string(v); };
  auto boolean = [](bool b) { return std::string(b ? "true" : "false"); };
  auto kind_name = [](int kind) { return json_string(std::string(molecule_catalogue[kind].initial_name)); };
  auto key = [](int k) { return json_string(vk::function_key_name(k)); };
  std::ostringstream chance;
  chance << std::setprecision(6) << rating.random_win;
  sim::JsonList o = sim::json_object();
  o.add("stage", json_string(r.stage)).add("result", json_string(verdict_name(rating.verdict)));
  const bool walked = rating.verdict == Verdict::solved || rating.verdict == Verdict::no_solution;
  if (rating.verdict == Verdict::solved)
    o.add("least_moves", number(rating.least_moves))
        .add("solution", list_of(move_lines(rating.solution), json_string));
  if (walked) {
    o.add("first_moves", number(rating.first_moves))
        .add("winning_first_moves", number(rating.winning_first_moves))
        .add("winning_moves_by_step", list_of(rating.winning_moves_by_step, number))
        .add("shortest_paths", number(rating.shortest_paths))
        .add("needs_keys", boolean(rating.needs_keys))
        .add("random_win", chance.str())
        .add("molecules", list_of(rating.molecules, kind_name))
        .add("conversion_keys", list_of(rating.conversion_keys, key));
  }
  o.add("start_holds_molecule", boolean(rating.start_holds_molecule))
      .add("positions", number(rating.positions))
      .add("seconds", seconds_text(rating.seconds))
      .add("peak_bytes", number(rating.peak_bytes));
  std::cout << o.str() << "\n";
}

void print_text(const StageReport& r, const Options& o) {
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
    case Verdict::stopped: std::cout << "stopped"; break;  // the program never stops a search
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

// A message about the stage file that names it by its base name only gets
// its whole path too, on a line of its own as an open failure has it.
std::string with_path(const DataFileError& e, const fs::path& file) {
  const std::string said = e.what();
  if (said.find('\n') != std::string::npos || said.find(file.filename().string()) != 0) return said;
  return said + "\n" + fs::absolute(file).string();
}

StageReport solve_stage(const std::string& arg, const Options& o) {
  StageReport r{arg, stage_number(arg), {}, std::nullopt, std::nullopt};
  if (r.number && (*r.number < first_stage || *r.number > last_stage))
    throw DataFileError("no stage " + arg + ": the stages are 1.." + std::to_string(last_stage));
  // A stage given by its path needs no data folder, so a folder that
  // cannot be found is said only for a stage number.
  const fs::path file =
      r.number ? stage_file_path(o.data_dir.empty() ? data_folder(o.program) : o.data_dir, *r.number) : fs::path(arg);
  StageRecord record;
  std::optional<SettingsRecord> options;
  try {
    // The reader says what is wrong with a bad file (a folder, a FIFO or a
    // device in its place).
    record = read_stage_file(file, most_falling_for_game);
  } catch (const DataFileError& e) {
    throw DataFileError(with_path(e, file));
  }
  if (o.settings_file) {
    FieldReader settings = FieldReader::open(*o.settings_file);
    options = parse_settings(settings);
  }
  StagePlay play(record, options);
  if (o.rate) {
    r.rating = rate(play, record.falling_count(), o.limits);
    r.result.verdict = r.rating->verdict;
    return r;
  }
  Solver solver(play, record.falling_count(), o.limits);
  r.result = solver.solve();
  if (o.first_moves) r.first_moves = solver.first_moves();
  return r;
}
}  // namespace

int main(int argc, char** argv) {
  const Options read = read_options(argc, argv);
  const std::optional<Options> o = read.refusal.empty() ? std::optional(read) : std::nullopt;
  if (!o) {
    std::cerr << "pirukan-solve: " << read.refusal << "\n"
              << "usage: pirukan-solve [--data DIR] [--settings FILE] [--json] [--first-moves] [--rate] "
                 "[--limit SECONDS] [--memory MIB] [--diamonds N] STAGE...\n"
                 "  STAGE is a stage number of the data folder or the path of a stage file\n";
    return exit_refused;
  }
  int status = 0;
  for (const std::string& stage : o->stages) {
    try {
      const StageReport r = solve_stage(stage, *o);
      if (r.rating)
        print_rating(r);
      else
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
