// Writes the stage editor's help document: the hand-written text of
// help/PirukanEditor.html.in with the tables the editor itself defines in
// place of its marker lines, so that the help names the keys the editor
// really takes: "<!-- click cycle -->" the order a click steps a piece
// through, "<!-- letter keys -->" the letter keys and their pieces, and
// "<!-- menu keys -->" every menu item with a shortcut.
// Usage: make_editor_help TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "board/atoms.h"
#include "editor/editor_window.h"
#include "platform/quiet_window_system.h"

namespace {
using namespace pirukan;

// "保存(&S)" is "保存", "3&1" is "31", "コメント(&C)..." is "コメント".
std::string plain_caption(std::string caption) {
  if (const auto open = caption.find("(&"); open != std::string::npos) caption.erase(open, 4);
  if (const auto amp = caption.find('&'); amp != std::string::npos) caption.erase(amp, 1);
  if (caption.ends_with("...")) caption.resize(caption.size() - 3);
  return caption;
}

void add_shortcuts(std::string& html, const MenuItem& menu, const std::string& path) {
  for (const MenuItem& item : menu.items) {
    const std::string here = path.empty() ? plain_caption(item.caption) : path + " → " + plain_caption(item.caption);
    if (!item.shortcut.empty()) html += "<tr><td>" + item.shortcut + "</td><td>" + here + "</td></tr>\n";
    add_shortcuts(html, item, here);
  }
}

std::string menu_keys() {
  QuietWindowSystem quiet(0);
  const ステージエディタ editor(quiet, ".");
  std::string html = "<table class=\"keys\">\n<tr><th>キー</th><th>メニュー</th></tr>\n";
  add_shortcuts(html, editor.menu_bar, "");
  return html + "</table>\n";
}

std::string letter_keys() {
  std::string html = "<table class=\"keys\">\n<tr><th>キー</th><th>原子</th></tr>\n";
  for (char key = 'A'; key <= 'Z'; ++key)
    if (const std::string_view symbol = letter_symbol(key); !symbol.empty())
      html += "<tr><td>" + std::string(1, key) + "</td><td>" + std::string(symbol) + "</td></tr>\n";
  return html + "</table>\n";
}

std::string click_cycle() {
  std::string text = "<p>";
  for (std::string_view symbol : atom_cycle) text += std::string(symbol) + " → ";
  return text + std::string(atom_cycle.front()) + "</p>\n";
}
}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: make_editor_help TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  if (!in || !out) {
    std::cerr << "make_editor_help: cannot open " << (in ? argv[2] : argv[1]) << "\n";
    return 1;
  }
  std::map<std::string, std::string> tables{
      {"<!-- click cycle -->", click_cycle()}, {"<!-- letter keys -->", letter_keys()}, {"<!-- menu keys -->", menu_keys()}};
  for (std::string line; std::getline(in, line);) {
    const auto table = tables.find(line);
    out << (table == tables.end() ? line + "\n" : table->second);
    if (table != tables.end()) tables.erase(table);
  }
  // A template that lost a marker would ship a help without its table.
  for (const auto& [marker, table] : tables) std::cerr << "make_editor_help: no line " << marker << "\n";
  return out && tables.empty() ? 0 : 1;
}
