// column, cell, pieces and state: a test set-up written straight into the
// game state, without the rules that would lead there.
#include <array>
#include <functional>
#include <limits>
#include <type_traits>
#include <map>

#include "board/atoms.h"
#include "headless/commands.h"

namespace pirukan::sim {
namespace {
// Reads one atom symbol. "." gives the empty cell, and any other word that is not a piece symbol
// fails with the list of known symbols.
std::string piece(Words& w, const std::string& what) {
  const std::string sym = w.word(what);
  if (sym.empty()) return sym;  // "."
  std::string known;
  for (const Piece& p : pieces) {
    if (sym == p.symbol) return sym;
    known += std::string(p.symbol) + " ";
  }
  w.fail(what + " must be one of " + known + "or ., not \"" + sym + "\"");
}

// A numeric field of the game state with the range of its type.
struct Field {
  std::int64_t lo, hi;
  std::function<void(メイン&, std::int64_t)> set;
};

// The field's range is the full range of the member's type, and its setter writes the member
// through play.set_up.
template <class T, class Holder>
Field field(T Holder::*member) {
  // An enumeration takes any value of its underlying type, as a file can.
  using N = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                        std::type_identity<T>>::type;
  return {std::numeric_limits<N>::min(), std::numeric_limits<N>::max(),
          [member](メイン& m, std::int64_t v) { m.play.set_up([&](PlayState& p) { p.*member = T(v); }); }};
}
}  // namespace

Step parse_column(Words& w, Session& s, std::ostream&) {
  // Columns and rows are counted from 1.
  const int x = int(w.number("column", 1, columns));
  std::vector<std::string> cells;
  while (!w.done()) cells.push_back(piece(w, "symbol"));
  if (cells.size() > std::size_t(rows)) w.fail("a column holds at most 8 symbols");
  return [&s, x, cells] {
    s.main.play.set_up([&](PlayState& p) {
      // Rows above the listed symbols are emptied, so the column holds exactly what the line
      // lists.
      for (int y = 1; y <= rows; ++y)
        p.board.set(cell_index(x, y), y <= int(cells.size()) ? cells[y - 1] : "");
      // Every word counts, "." ones included: "column 2 C . H" fills rows 1 to 3 and sets
      // next_free_row to 4.
      p.next_free_row[x] = std::int16_t(cells.size() + 1);
    });
  };
}

Step parse_cell(Words& w, Session& s, std::ostream&) {
  const int x = int(w.number("column", 1, columns));
  const int y = int(w.number("row", 1, rows));
  const std::string sym = piece(w, "symbol");
  return [&s, x, y, sym] {
    s.main.play.set_up([&](PlayState& p) { p.board.set(cell_index(x, y), sym); });
  };
}

Step parse_pieces(Words& w, Session& s, std::ostream&) {
  // The symbols are read in order as falling, next and second-next; "." empties a slot.
  const std::array<std::string, 3> texts{piece(w, "falling atom"), piece(w, "next atom"),
                                         piece(w, "second next atom")};
  return [&s, texts] {
    s.main.play.set_up([&](PlayState& p) {
      p.board.set(falling_atom, texts[0]);
      p.board.set(next_atom, texts[1]);
      p.board.set(second_next_atom, texts[2]);
    });
  };
}

Step parse_state(Words& w, Session& s, std::ostream&) {
  static const std::map<std::string, Field> fields{
      {"score", field(&PlayState::score)},
      {"energy", field(&PlayState::energy)},
      {"fall_suppression",
       {std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(),
        [](メイン& m, std::int64_t v) {
          // fall_suppression is written inside m.step, and apply_fall_suppression then runs right
          // after it.
          m.step([&m, v] {
            m.play.set_up([v](PlayState& p) { p.fall_suppression = std::int16_t(v); });
            m.play.apply_fall_suppression();
          });
        }}},
      {"time_left", field(&PlayState::time_left)},
      {"goal_type", field(&PlayState::goal_type)},
      {"goal_target", field(&PlayState::goal_target)},
      {"goal_number", field(&PlayState::goal_number)},
      {"goal_armed", {0, 1, [](メイン& m, std::int64_t v) { m.play.set_up([v](PlayState& p) { p.goal_armed = v == 1; }); }}},
  };
  const std::string name = w.word("field");
  auto it = fields.find(name);
  if (it == fields.end()) w.fail("no settable field \"" + name + "\"");
  const Field& f = it->second;
  // The value is checked against the field's range first, so the T(v) conversion in the setter
  // never gets a value outside the member's type.
  const std::int64_t v = w.number(name, f.lo, f.hi);
  // f refers into the static map, so the reference stays valid when the step runs.
  return [&s, &f, v] { f.set(s.main, v); };
}

}  // namespace pirukan::sim
