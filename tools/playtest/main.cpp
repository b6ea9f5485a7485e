// pirukan-playtest [--data DIR] [--games N] [--seed S] [--pieces P]
//                  [--reaction MS] [--write FILE] [NAME=TABLE...]
// Plays seeded normal games with bots through the game core, for each atom
// table given (default: the data folder's), with fluorine off and on, and
// prints Markdown tables of what happened. With --write the tables replace
// the part of FILE between its two marker lines.
#include <charconv>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "platform/data_folder.h"
#include "report.h"

namespace {
namespace fs = std::filesystem;
using namespace pirukan;
using namespace pirukan::playtest;

// The markers are searched for as plain text anywhere in the file; the tables go between the end
// of the first begin marker and the first end marker after it.
constexpr const char* begin_marker = "<!-- playtest tables: begin -->";
constexpr const char* end_marker = "<!-- playtest tables: end -->";

// Defaults are 100 games per player and block, seeds from 1, at most 1000 pieces a game, and a
// reaction bot that steers down to 50 ms. An empty data_dir means the folder is found as the game
// finds it. tables keeps the NAME=TABLE pairs in command-line order.
struct Options {
  fs::path data_dir;
  int games = 100;
  std::uint64_t seed = 1;
  int max_pieces = 1000;
  int reaction_ms = 50;
  std::optional<fs::path> write;
  std::vector<std::pair<std::string, fs::path>> tables;
};

template <class T>
bool number(std::string_view text, T& out) {
  // The whole text must be consumed: "12x" stops at 'x', so end falls short and it fails. An empty
  // text and an out-of-range value fail too.
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && err == std::errc() && end == text.data() + text.size();
}

// Nothing is returned for an unknown argument, for a value option given last with no value, or for
// a bad number; main then prints the usage and exits with 2. A repeated option keeps its last
// value, while tables accumulate.
std::optional<Options> read_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--data" && has_value) {
      o.data_dir = argv[++i];
    } else if (a == "--write" && has_value) {
      o.write = argv[++i];
    } else if (a == "--games" && has_value) {
      if (!number(argv[++i], o.games) || o.games < 1) return std::nullopt;
    } else if (a == "--seed" && has_value) {
      if (!number(argv[++i], o.seed)) return std::nullopt;
    } else if (a == "--pieces" && has_value) {
      if (!number(argv[++i], o.max_pieces) || o.max_pieces < 1) return std::nullopt;
    } else if (a == "--reaction" && has_value) {
      if (!number(argv[++i], o.reaction_ms)) return std::nullopt;
    } else if (const std::size_t eq = a.find('='); !a.starts_with("--") && eq != std::string::npos) {
      o.tables.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    } else {
      return std::nullopt;
    }
  }
  if (o.data_dir.empty()) o.data_dir = data_folder(argv[0]);  // as the game finds it
  if (o.tables.empty()) o.tables.emplace_back("shipped", o.data_dir / atom_table_file_name);
  return o;
}

// In each block every player meets every table, with players in the outer loop, so the rows are
// grouped by player. Each pairing plays the same seeds, o.seed to o.seed+games-1, so runs differ
// only in player and table. Fluorine on (block 1) is printed before fluorine off.
std::string report(const Options& o, const std::vector<Table>& tables) {
  const std::vector<Player> players{{Style::greedy}, {Style::reaction, o.reaction_ms},
                                    {Style::random}, {Style::still}};
  std::ostringstream out;
  out << "Written by `pirukan-playtest`: " << o.games << " games per player and block, seeds "
      << o.seed << " to " << o.seed + o.games - 1 << ", at most " << o.max_pieces
      << " pieces a game.\n\nShare of the draws (in 40ths) of each symbol:\n\n"
      << table_contents(tables);
  for (int fluorine : {1, 0}) {
    std::vector<Run> runs;
    for (const Player& p : players)
      for (const Table& t : tables) {
        // Run points into tables, which must outlive runs and must not grow while they exist.
        Run run{&t, p, {}};
        for (int g = 0; g < o.games; ++g)
          run.games.push_back(play_game(t.atoms, fluorine == 1, p,
                                        o.seed + std::uint64_t(g), o.max_pieces));
        runs.push_back(std::move(run));
      }
    out << "\n### Fluorine " << (fluorine ? "on (block 1)" : "off (block 0)") << "\n\n"
        << block_report(runs);
  }
  return out.str();
}

// Replaces what lies between the marker lines of the file, keeping the rest.
void write_into(const fs::path& file, const std::string& tables) {
  // Binary mode keeps the file's line endings as they are in the parts that are copied back.
  std::ifstream in(file, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  const std::size_t begin = text.find(begin_marker), end = text.find(end_marker);
  // An unreadable file, a missing marker, or an end marker before the begin marker all throw; main
  // then exits with 1.
  if (!in || begin == std::string::npos || end == std::string::npos || end < begin)
    throw std::runtime_error(file.string() + " has no marker lines \"" + begin_marker + "\" and \"" +
                             end_marker + "\"");
  // from lies just past the begin marker, and everything from the end marker on is kept.
  // "A<b>old<e>B" becomes "A<b>\n" + tables + "<e>B", so the old tables are dropped.
  const std::size_t from = begin + std::string_view(begin_marker).size();
  write_file_whole(file, text.substr(0, from) + "\n" + tables + text.substr(end));
}
}  // namespace

// Exit status is 2 for a usage error, 1 for any exception (an unreadable table, or no markers in
// the --write file), and 0 otherwise.
int main(int argc, char** argv) {
  try {
    // Finding the data folder may have to make the player's copy of it.
    const std::optional<Options> o = read_options(argc, argv);
    if (!o) {
      std::cerr << "usage: pirukan-playtest [--data DIR] [--games N] [--seed S] [--pieces P]\n"
                   "                        [--reaction MS] [--write FILE] [NAME=TABLE...]\n";
      return 2;
    }
    std::vector<Table> tables;
    for (const auto& [name, path] : o->tables) {
      // Every table is parsed before any game is played, so a bad table file stops the run before
      // any output.
      FieldReader in = FieldReader::open(path);
      tables.push_back({name, parse_atom_table(in)});
    }
    const std::string text = report(*o, tables);
    if (o->write)
      write_into(*o->write, text);
    else
      std::cout << text;
  } catch (const std::exception& e) {
    std::cerr << "pirukan-playtest: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
