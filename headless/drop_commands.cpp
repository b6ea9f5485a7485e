// drop and play: a piece steered to a column with the real Left and Right
// keys and dropped with Enter, then the resolution settled, so that a script
// of drops is a real solution of a stage.
#include "headless/commands.h"

namespace pirukan::sim {
namespace {
void drop(Session& s, int column, int line) {
  メイン& m = s.main;
  if (!m.enabled || !m.落下タイマー.running()) throw ScriptError(line, "no piece is falling");
  if (!m.drop_into(column))
    throw ScriptError(line, "column " + std::to_string(column) + " cannot be reached from column " +
                                std::to_string(m.play.state().fall_x));
  settle_resolution(s, line);
}

std::vector<int> columns_of(Words& w) {
  std::vector<int> cs;
  while (!w.done()) cs.push_back(int(w.number("column", 1, columns)));
  return cs;
}
}  // namespace

Step parse_drop(Words& w, Session& s, std::ostream&) {
  const int column = int(w.number("column", 1, columns));
  const int line = w.line();
  return [&s, column, line] { drop(s, column, line); };
}

Step parse_play(Words& w, Session& s, std::ostream&) {
  const std::vector<int> cs = columns_of(w);
  if (cs.empty()) w.fail("play needs at least one column");
  const int line = w.line();
  return [&s, cs, line] {
    for (int c : cs)
      if (!s.ended()) drop(s, c, line);
  };
}

}  // namespace pirukan::sim
