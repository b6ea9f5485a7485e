// Writes the help document: the hand-written text of help/Pirukan.html.in
// with the molecule table, made from the molecule catalogue, in place of the
// line "<!-- molecules -->".
// Usage: make_help TEMPLATE OUTPUT
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "molecules/catalogue.h"

namespace {
using namespace pirukan;

// One way each kind can lie on the board: rows top to bottom separated by
// "/", cells by spaces, "." an empty cell.
constexpr std::array<std::string_view, molecule_kind_count> figures{{
    "O O", "H H", "N N", "Cl Cl", "H Cl", "S O", "C S", "N O", "Cl O", "Cl F",  // 0-9
    "C O", "H C N", "H O H", "H S H", "O C O", "O O O", "O N O", "O S O",       // 10-17
    "Cl O Cl", "Cl S Cl", "Cl C N", "F O F", "S C S", "H F", "O Cl O",          // 18-24
    ". H ./H N H", "H O O H", "N C C N", ". O ./O S O", "H C C H",              // 25-29
    "Cl S S Cl", ". Cl ./H N H", ". O ./O N O", ". H ./H C H/. H .",            // 30-33
    "H O N O", ". Cl ./H C H/. H .", ". F ./H C Cl/. H .", "F F",               // 34-37
    ". H O . ./H C C O H/. H . . .", "H H/H H", "F C N", "H O Cl",              // 38-41
    ". H ./H C O", ". H . ./H C O H/. H . .", ". O H/H C O", ". O ./O N O H",   // 42-45
    ". H ./. O ./O S O/. O ./. H .", "H N N N", "", "H O F",                    // 46-49
    ". Cl ./Cl S Cl/. Cl .",                                                    // 50
}};

std::string figure_html(std::string_view figure) {
  if (figure.empty()) return "盤面の40マスすべてが C";
  std::string html = "<table class=\"fig\">";
  std::istringstream rows{std::string(figure)};
  for (std::string row; std::getline(rows, row, '/');) {
    html += "<tr>";
    std::istringstream cells(row);
    for (std::string cell; cells >> cell;)
      html += cell == "." ? "<td class=\"e\"></td>" : "<td>" + cell + "</td>";
    html += "</tr>";
  }
  return html + "</table>";
}

// The catalogue's note of the atoms, in the help's language.
std::string atoms_text(std::string_view atoms) {
  std::string text(atoms);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{" with ", "と"},
                                 {" and ", "、"}, {"4 of ", "4個の"}}) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from))
      text.replace(at, from.size(), to);
  }
  return text;
}

std::string molecule_table() {
  std::string html =
      "<table class=\"mol\">\n<tr><th>番号</th><th>名前</th><th>できる形（一例）</th>"
      "<th>消える原子</th><th>ボーナス点</th><th>落下抑制度</th></tr>\n";
  for (int k = 0; k < molecule_kind_count; ++k) {
    const MoleculeKind& m = molecule_catalogue[k];
    const int drop = m.suppression_drop;
    html += "<tr><td>" + std::to_string(k) + "</td><td>" + std::string(m.initial_name) +
            (m.fluorine ? "（弗素）" : "") + "</td><td>" + figure_html(figures[k]) + "</td><td>" +
            atoms_text(m.atoms) + "（" + std::to_string(m.cells) + "個）</td><td>" +
            std::to_string(m.molecule_bonus) + "</td><td>" +
            (drop > 0 ? "−" + std::to_string(drop) : drop < 0 ? "＋" + std::to_string(-drop) : "±0") +
            "</td></tr>\n";
  }
  return html + "</table>\n";
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: make_help TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  if (!in || !out) {
    std::cerr << "make_help: cannot open " << (in ? argv[2] : argv[1]) << "\n";
    return 1;
  }
  for (std::string line; std::getline(in, line);)
    out << (line == "<!-- molecules -->" ? molecule_table() : line + "\n");
  return out ? 0 : 1;
}
