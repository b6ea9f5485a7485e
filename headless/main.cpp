// pirukan-sim [--editor] [--data DIR] [--seed N] [SCRIPT]: plays the game
// core (or, with --editor, the stage editor's) from a script without windows
// and prints the state at each `dump`.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>

#include "datafiles/field_reader.h"
#include "editor/figure_search.h"
#include "editor/solver_search.h"
#include "headless/commands.h"
#include "headless/editor_session.h"
#include "headless/session.h"
#include "platform/command_line.h"
#include "platform/data_folder.h"

namespace {
namespace fs = std::filesystem;
using namespace pirukan;
using namespace pirukan::sim;

constexpr int exit_refused = 2;   // start-up failure or a script it cannot follow
constexpr int exit_internal = 3;  // the core itself failed

struct Options {
  fs::path data_dir;
  unsigned long long seed = 1;
  std::optional<fs::path> script;
  bool editor = false;
};

std::optional<Options> read_options(int argc, char** argv) {
  Options o{{}, 1, std::nullopt, false};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--editor") {
      o.editor = true;
    } else if (a == "--data" && i + 1 < argc) {
      o.data_dir = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      const std::string_view n = argv[++i];
      auto [end, err] = std::from_chars(n.data(), n.data() + n.size(), o.seed);
      if (n.empty() || err != std::errc() || end != n.data() + n.size()) return std::nullopt;
    } else if (!a.starts_with("--") && !o.script) {
      o.script = a;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// Runs the script on either program's session with that program's commands.
template <class AnySession, class Find>
void run(std::istream& script, AnySession& s, Find find) {
  int line = 0;
  for (std::string text; std::getline(script, text);) {
    Words w(text, ++line);
    if (w.done()) continue;
    const std::string name = w.word("command");
    auto parse = find(name);
    if (!parse) w.fail("unknown command \"" + name + "\"");
    Step step = parse(w, s, std::cout);
    w.end();
    // Once the program has ended only its last state can still be looked at.
    if (!s.ended() || name == "dump") step();
    if (auto misfit = s.ws.take_misfit()) throw ScriptError(line, *misfit);
  }
}

constexpr const char* usage = "usage: pirukan-sim [--editor] [--data DIR] [--seed N] [SCRIPT]\n";
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && argv[1] == std::string_view("--help")) {
    std::cout << usage << "Plays the game from a script (standard input without one) and prints\n"
                          "the state as JSON at each `dump`. The data folder is the game's.\n";
    return 0;
  }
  if (argc == 2 && argv[1] == std::string_view("--version")) {
    std::cout << "pirukan-sim " << version_text() << "\n";
    return 0;
  }
  std::optional<Options> o = read_options(argc, argv);
  if (!o) {
    std::cerr << usage;
    return exit_refused;
  }
  std::ifstream file;
  if (o->script) {
    file.open(*o->script);
    if (!file) {
      std::cerr << "pirukan-sim: cannot read " << o->script->string() << "\n";
      return exit_refused;
    }
  }
  std::istream& script = o->script ? file : std::cin;
  try {
    if (o->data_dir.empty()) o->data_dir = data_folder(argv[0]);
    if (o->editor) {
      // The solver and the generator beside the driver, as beside the editor.
      const Installation installation = Installation::of_running_program(argv[0]);
      EditorSession s(o->data_dir, o->seed, find_solver(installation), find_stagegen(installation));
      run(script, s, find_editor_command);
    } else {
      Session s(o->data_dir, o->seed);
      run(script, s, find_command);
    }
  } catch (const DataFileError& e) {
    std::cerr << e.what() << "\n";
    return exit_refused;
  } catch (const ScriptError& e) {
    std::cerr << "pirukan-sim: " << e.what() << "\n";
    return exit_refused;
  } catch (const std::exception& e) {
    std::cerr << "pirukan-sim: internal error: " << e.what() << "\n";
    return exit_internal;
  }
  return 0;
}
