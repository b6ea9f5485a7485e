// Writes the help document: the hand-written text of help/Pirukan.html.in
// with the molecule table, made from the molecule catalogue, in place of the
// line "<!-- molecules -->". Its figures are the shapes the real searches
// take as each molecule (molecules/molecule_figures.h).
// Usage: make_help TEMPLATE OUTPUT
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "board/atoms.h"
#include "board/colours.h"
#include "molecules/catalogue.h"
#include "molecules/molecule_figures.h"

namespace {
using namespace pirukan;

// A colour as HTML writes it.
std::string html_colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

// A figure as a small beaker: walls left, right and below, the atoms in the
// colours of the first scheme, a dark or light letter on each as fits.
std::string figure_html(const Figure& f) {
  const AtomColours& colours = colour_schemes[0].colours;
  const std::string wall = "<td class=\"w\" width=\"3\"></td>";
  const std::string cell = "<td width=\"24\" height=\"22\" nowrap";
  std::string html = "<table class=\"fig\" cellspacing=\"1\">";
  for (int y = f.height - 1; y >= 0; --y) {
    html += "<tr>" + wall;
    for (int x = 0; x < f.width; ++x) {
      const auto at = std::find_if(f.cells.begin(), f.cells.end(),
                                   [&](const FigureCell& c) { return c.x == x && c.y == y; });
      if (at == f.cells.end()) {
        html += cell + " class=\"e\"></td>";
        continue;
      }
      const Rgb c = colours[at->atom];
      const bool light = c.red * 299 + c.green * 587 + c.blue * 114 > 128000;
      html += cell + " bgcolor=\"" + html_colour(c) + "\"><font color=\"" + (light ? "#000000" : "#ffffff") +
              "\">" + std::string(pieces[at->atom - 1].symbol) + "</font></td>";
    }
    html += wall + "</tr>";
  }
  html += "<tr><td class=\"w\" height=\"3\" colspan=\"" + std::to_string(f.width + 2) + "\"></td></tr>";
  return html + "</table>";
}

// Every shape the searches take as the kind, or one of each set that
// turning and mirroring make of each other.
std::string gallery_html(int kind) {
  const Gallery g = molecule_gallery(kind);
  // Rows of a few figures: the help viewer sets tables one under another.
  constexpr std::size_t per_row = 5;
  std::string html = "<table class=\"gal\">";
  for (std::size_t i = 0; i < g.shown.size(); ++i) {
    if (i % per_row == 0) html += i ? "</tr><tr>" : "<tr>";
    html += "<td>" + figure_html(g.shown[i]) + "</td>";
  }
  html += "</tr></table>";
  if (g.turns_alike && g.accepted > int(g.shown.size()))
    html += "回しても裏返してもできます（全" + std::to_string(g.accepted) + "通り）";
  else if (!g.turns_alike)
    html += "この" + std::to_string(g.accepted) + "通りの向きでだけできます";
  return html;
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
      "<table class=\"mol\">\n<tr><th>番号</th><th>名前</th>"
      "<th>消える原子</th><th>ボーナス点</th><th>落下抑制度</th></tr>\n";
  for (int k = 0; k < molecule_kind_count; ++k) {
    const MoleculeKind& m = molecule_catalogue[k];
    const int drop = m.suppression_drop;
    html += "<tr><td nowrap>" + std::to_string(k) + "</td><td>" + std::string(m.initial_name) +
            (m.fluorine ? "（弗素）" : "") + "</td><td>" +
            atoms_text(m.atoms) + "（" + std::to_string(m.cells) + "個）</td><td>" +
            std::to_string(m.molecule_bonus) + "</td><td>" +
            (drop > 0 ? "−" + std::to_string(drop) : drop < 0 ? "＋" + std::to_string(-drop) : "±0") +
            "</td></tr>\n";
    // The figures under the kind's line, across the table: a row of them is
    // wider than a column leaves room for.
    html += "<tr><td></td><td colspan=\"4\">" + gallery_html(k) + "</td></tr>\n";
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
