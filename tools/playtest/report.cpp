/*
 * Turns each block's runs into Markdown tables, one row per run in the order given. The tables are
 * the game summary, the fall interval at set pieces, and molecule totals by kind. A separate table
 * lists what each atom table's pools hold.
 */
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

namespace pirukan::playtest {
namespace {
template <class T>
T median(std::vector<T> v) {
  // An empty list gives T{}, which is 0. For an even count the upper middle is taken: {3,1,4,2}
  // gives the element at index 2, which is 3.
  if (v.empty()) return T{};
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

std::string fixed(double v, int decimals = 1) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

// "how many games reached it (median piece of those)", from one piece per
// game, -1 for a game that never did.
std::string reached(const std::vector<GameRecord>& games, int GameRecord::*piece) {
  std::vector<int> at;
  for (const GameRecord& g : games)
    if (g.*piece >= 0) at.push_back(g.*piece);
  if (at.empty()) return "0";
  return std::to_string(at.size()) + " (" + std::to_string(median(at)) + ")";
}

// This works like reached, using level_piece[level].
std::string level_reached(const std::vector<GameRecord>& games, int level) {
  std::vector<int> at;
  for (const GameRecord& g : games)
    if (g.level_piece[level] >= 0) at.push_back(g.level_piece[level]);
  if (at.empty()) return "0";
  return std::to_string(at.size()) + " (" + std::to_string(median(at)) + ")";
}

std::string row_name(const Run& r) { return r.table->name + ", " + r.player.name(); }

std::string summary(const std::vector<Run>& runs) {
  std::string out =
      "| table, player | pieces | at limit | score | molecules | level 1 | level 2 | level 3 | "
      "≤ 100 ms | ≤ 1 ms | chains of 1/2/3/4/5+ | longest |\n"
      "|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n";
  // Pieces and score are medians. Molecules and chains are means per game. "at limit" counts
  // capped games, and "longest" is the maximum over all games.
  for (const Run& r : runs) {
    std::vector<int> pieces, scores;
    double molecules = 0;
    int capped = 0, longest = 0;
    std::array<double, 6> chains{};
    for (const GameRecord& g : r.games) {
      pieces.push_back(g.pieces);
      scores.push_back(g.score);
      molecules += g.molecules;
      // A bool adds 0 or 1.
      capped += g.capped;
      longest = std::max(longest, g.max_chain);
      for (int k = 1; k <= 5; ++k) chains[k] += g.chains[k];
    }
    const double n = double(r.games.size());
    std::string chain_text;
    // chains[0] is never shown. For example, 250 single chains over 100 games prints "2.5".
    for (int k = 1; k <= 5; ++k) chain_text += (k > 1 ? "/" : "") + fixed(chains[k] / n);
    out += "| " + row_name(r) + " | " + std::to_string(median(pieces)) + " | " +
           std::to_string(capped) + " | " + std::to_string(median(scores)) + " | " +
           fixed(molecules / n) + " | " + level_reached(r.games, 1) + " | " +
           level_reached(r.games, 2) + " | " + level_reached(r.games, 3) + " | " +
           reached(r.games, &GameRecord::piece_100ms) + " | " +
           reached(r.games, &GameRecord::piece_1ms) + " | " + chain_text + " | " +
           std::to_string(longest) + " |\n";
  }
  return out;
}

// For piece p, fall[p-1] is the interval after the p-th piece. Only games that lasted p pieces
// count, so later columns cover fewer games. A cell shows a dash when no game lasted that long.
std::string fall_curve(const std::vector<Run>& runs) {
  const int at[] = {25, 50, 100, 150, 200, 300, 400};
  std::string out = "| table, player |";
  std::string rule = "|---|";
  for (int p : at) {
    out += " piece " + std::to_string(p) + " |";
    rule += "--:|";
  }
  out += "\n" + rule + "\n";
  for (const Run& r : runs) {
    out += "| " + row_name(r) + " |";
    for (int p : at) {
      std::vector<int> fall;
      for (const GameRecord& g : r.games)
        if (int(g.fall.size()) >= p) fall.push_back(g.fall[p - 1]);
      out += fall.empty() ? " – |"
                          : " " + std::to_string(median(fall)) + " (" +
                                std::to_string(fall.size()) + ") |";
    }
    out += "\n";
  }
  return out;
}

// These are totals over all games, not means.
std::string kinds(const std::vector<Run>& runs) {
  std::string out = "| kind | name |";
  std::string rule = "|--:|---|";
  for (const Run& r : runs) {
    out += " " + row_name(r) + " |";
    rule += "--:|";
  }
  out += "\n" + rule + "\n";
  for (int k = 0; k < molecule_kind_count; ++k) {
    out += "| " + std::to_string(k) + " | " + std::string(molecule_catalogue[k].initial_name) + " |";
    for (const Run& r : runs) {
      long sum = 0;
      for (const GameRecord& g : r.games) sum += g.kinds[k];
      out += " " + std::to_string(sum) + " |";
    }
    out += "\n";
  }
  return out;
}
}  // namespace

// Weights are counted per pool entry: the first and last entries weigh 1 and the others 2, so 21
// entries sum to 40.
std::string table_contents(const std::vector<Table>& tables) {
  const char* const symbols[] = {"H", "O", "C", "N", "S", "Cl", "F", "◇", "◆"};
  std::string out = "| table | block | level |";
  std::string rule = "|---|--:|--:|";
  for (const char* s : symbols) {
    out += std::string(" ") + s + " |";
    rule += "--:|";
  }
  out += "\n" + rule + "\n";
  for (const Table& t : tables)
    for (int f = 0; f < 2; ++f)
      for (int level = 0; level < 4; ++level) {
        // Entries 0 and 20 are drawn half as often as the others.
        std::map<std::string, int> count;
        const AtomPool& pool = t.atoms.pool(f, level);
        for (int k = 0; k < pool_size; ++k) count[pool[k]] += k == 0 || k == pool_size - 1 ? 1 : 2;
        out += "| " + t.name + " | " + std::to_string(f) + " | " +
               std::to_string(level) + " |";
        // An absent symbol reads as 0 from the map, and symbols outside this list are not shown.
        for (const char* s : symbols) out += " " + std::to_string(count[s]) + " |";
        out += "\n";
      }
  return out;
}

// The order is the summary, then the fall curve, then the kinds.
std::string block_report(const std::vector<Run>& runs) {
  return summary(runs) + "\nFall interval in ms, median of the games still running (how many):\n\n" +
         fall_curve(runs) + "\nMolecules formed, all games together:\n\n" + kinds(runs);
}

}  // namespace pirukan::playtest
