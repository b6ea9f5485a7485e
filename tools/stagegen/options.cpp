/*
 * Parses the generator's command line into Options. Three switches stand alone; every other flag
 * takes the next argument as its value, read through the range, piece-list, board and level
 * readers here or the shared number readers, each of which throws BadOption naming the option. A
 * repeated flag overwrites the earlier value. The rules that tie options together are checked only
 * after the whole line is read, so the order of flags never matters to them. The local `falling`
 * records that --falling was given even when it names no pieces.
 */
#include "options.h"

#include <limits>
#include <sstream>
#include <string>

#include "datafiles/stage_file.h"
#include "platform/option_values.h"
#include "solver/limit_options.h"

namespace pirukan::stagegen {
namespace {

// Prefix shared by every message, e.g. named("--seed") gives "option '--seed' ".
std::string named(std::string_view option) { return "option '" + std::string(option) + "' "; }

// "MIN-MAX" or "N", whole numbers from least to most, MIN not above MAX.
Range range_option(std::string_view option, std::string_view text, int least, int most) {
  // Splits at the first dash; with no dash both ends read the same text, so "5" is the range 5-5
  // and "3-7" gives 3 and 7.
  const std::size_t dash = text.find('-');
  const std::string_view a = text.substr(0, dash), b = dash == text.npos ? a : text.substr(dash + 1);
  const auto refuse = [&] {
    return BadOption(named(option) + "takes a whole number or a range MIN-MAX from " + std::to_string(least) +
                     " to " + std::to_string(most) + ", not '" + std::string(text) + "'");
  };
  // Any BadOption from either end is replaced by one message showing the whole text, so "3-x" is
  // reported as a bad range rather than a bad number.
  try {
    const Range r{whole_option(option, a, least, most), whole_option(option, b, least, most)};
    // A reversed range such as "7-3" is refused; equal ends are allowed.
    if (r.most < r.least) throw refuse();
    return r;
  } catch (const BadOption&) {
    throw refuse();
  }
}

// Symbols spaced, each a piece of the game.
std::vector<PieceCode> pieces_of(std::string_view option, const std::string& text) {
  std::vector<PieceCode> codes;
  Board names;  // code_of names an unknown symbol too
  std::istringstream in(text);
  for (std::string symbol; in >> symbol;) {
    const PieceCode c = names.code_of(symbol);
    // Only codes below first_other_piece that are not no_piece pass; text of spaces alone gives an
    // empty list without error.
    if (c == no_piece || c >= first_other_piece)
      throw BadOption(named(option) + "holds '" + symbol + "', which is no piece of the game");
    codes.push_back(c);
  }
  return codes;
}

// Five columns at most, "/" between them, each at most as tall as the
// beaker: anything more would not fit the board.
std::array<std::vector<PieceCode>, columns> board_of(std::string_view option, const std::string& text) {
  std::array<std::vector<PieceCode>, columns> stacks;
  std::istringstream in(text);
  std::string column;
  // Each '/'-separated part is one column, counted from 0 on the left; columns not given stay
  // empty, and a part past the last column throws before it is parsed.
  for (int x = 0; std::getline(in, column, '/'); ++x) {
    if (x == columns)
      throw BadOption(named(option) + "takes at most " + std::to_string(columns) + " columns, not '" + text +
                      "'");
    stacks[std::size_t(x)] = pieces_of(option, column);
    // The height is checked after parsing, and the message counts columns from 1.
    if (stacks[std::size_t(x)].size() > std::size_t(rows))
      throw BadOption(named(option) + "takes at most " + std::to_string(rows) + " pieces a column; column " +
                      std::to_string(x + 1) + " of '" + text + "' holds " +
                      std::to_string(stacks[std::size_t(x)].size()));
  }
  return stacks;
}

Level level_option(std::string_view option, const std::string& text) {
  // Any name level_named does not know throws, listing the four it takes.
  if (const std::optional<Level> l = level_named(text)) return *l;
  throw BadOption(named(option) + "takes 易しい, 普通, 難しい or 達人, not '" + text + "'");
}

// Turns a failed condition into BadOption carrying the given message.
void refuse_unless(bool holds, const std::string& why) {
  if (!holds) throw BadOption(why);
}
}  // namespace

Options read_options(int argc, char** argv) {
  Options o;
  std::optional<std::string> falling;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--random-play" || a == "--start-molecule") {
      (a == "--random-play" ? o.random_play : o.filters.start_molecule) = true;
      continue;
    }
    if (a == "--code") {
      o.codes = true;
      continue;
    }
    // Every other option needs a value after it; when it is the last argument, it may be unknown
    // or valueless, so the message covers both.
    if (i + 1 == argc) throw BadOption("unrecognized option '" + a + "' or its value missing");
    // ++i consumes the value, so the loop goes on with the argument after it.
    const std::string v = argv[++i];
    if (a == "--goal") {
      o.goal = generator::parse_goal(v);
      refuse_unless(o.goal.has_value(), named(a) + "takes a molecule kind's name, kind0..kind50, chain2..chain9, clear or figure, not '" +
                                            v + "'");
    } else if (a == "--seed") {
      // The seed takes the whole unsigned 64-bit range, 0 included.
      o.seed = whole_option<std::uint64_t>(a, v, 0, std::numeric_limits<std::uint64_t>::max());
    } else if (a == "--pieces") {
      o.pieces = range_option(a, v, 1, most_falling_for_game);
    } else if (a == "--moves") {
      o.filters.moves = range_option(a, v, 1, Filters::most_moves);
    } else if (a == "--seconds") {
      o.seconds = solve::seconds_limit(a, v);
    } else if (a == "--tries") {
      // The Options default of 0 stands for tries not given, so a given value starts at 1.
      o.tries = whole_option(a, v, 1LL, 1'000'000'000'000LL);
    } else if (a == "--level") {
      o.level = level_option(a, v);
    } else if (a == "--from") {
      refuse_unless(!v.empty(), named(a) + "takes a stage file, not ''");
      o.from = v;
    } else if (a == "--board") {
      o.board = board_of(a, v);
    } else if (a == "--falling") {
      // Kept as text so that the --board rule below applies even when the list parsed empty.
      falling = v;
      o.falling = pieces_of(a, v);
      refuse_unless(o.falling.size() <= std::size_t(most_falling_for_game),
                    named(a) + "takes at most " + std::to_string(most_falling_for_game) + " pieces, not " +
                        std::to_string(o.falling.size()));
    } else if (a == "--progress") {
      refuse_unless(!v.empty(), named(a) + "takes a file, not ''");
      o.progress = v;
    } else if (a == "--out") {
      refuse_unless(!v.empty(), named(a) + "takes a folder, not ''");
      o.out = v;
    } else if (a == "--keep") {
      o.keep = whole_option(a, v, 1, Options::most_kept);
    } else if (a == "--max-first") {
      o.filters.max_first = whole_option(a, v, 1, Filters::most_first_moves);
    } else if (a == "--max-random") {
      o.filters.max_random = number_option(a, v, 0, 1);
    } else if (a == "--max-paths") {
      o.filters.max_paths = whole_option<std::uint64_t>(a, v, 1, solve::shortest_paths_cap);
    } else if (a == "--limit") {
      o.limits.seconds = solve::seconds_limit(a, v);
    } else if (a == "--memory") {
      o.limits.memory_bytes = solve::memory_limit(a, v);
    } else {
      throw BadOption("unrecognized option '" + a + "'");
    }
  }
  // Rules between options, checked once all are read.
  refuse_unless(o.goal || o.from, "--goal or --from is needed");
  refuse_unless(!o.board || (o.goal && !o.from), "--board needs --goal and goes without --from");
  refuse_unless(!falling || o.board, "--falling needs --board");
  refuse_unless(!o.level || (o.goal && !o.from && !o.board), "--level needs --goal and goes without --from and --board");
  // A figure goal needs a typed board and an empty parsed falling list.
  refuse_unless(!o.goal || o.goal->name != generator::figure_goal_name || (o.board && o.falling.empty()),
                "--goal figure needs --board without --falling");
  return o;
}

}  // namespace pirukan::stagegen
