#pragma once
// A main window whose keys are the program's own (the game's play keys, the
// editor's letters) keeps them across its menus. It holds the keyboard focus
// itself; a menu closed with Esc leaves the menu bar in its keyboard mode,
// holding the focus (the arrows and Enter would walk the menus, Esc would
// only leave that mode): once no menu is open any more, the focus comes back
// to the window, however the menu closed.
#include <QMainWindow>

namespace pirukan::qt {

void keep_keys_across_menus(QMainWindow& window);

}  // namespace pirukan::qt
