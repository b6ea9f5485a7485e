#pragma once
// The menu item 効果音 under オプション: the sound effects on and off,
// remembered in the player's preferences (not in the game's settings file,
// whose layout is the game's own).
#include <QString>

class QAction;
class QMenu;

namespace pirukan::qt {

class MainView;
class QtWindowSystem;

// The main window's menu オプション, where the player's switches go.
QMenu& options_menu(MainView& view);

// Sets the window system as the preferences say and adds the item.
QAction& add_sound_switch(MainView& view, QtWindowSystem& window_system, const QString& preferences);

}  // namespace pirukan::qt
