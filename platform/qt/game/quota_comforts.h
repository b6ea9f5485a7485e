#pragma once
// Quota mode's comforts on the window: the fall waits while a menu of the
// window is open; time to think and the last choice of 新しい問題 are
// remembered in the player's preferences.
#include <QString>

namespace pirukan {
class メイン;
}

namespace pirukan::qt {

class MainView;

void hold_fall_while_menus_open(MainView& view, メイン& game);
void remember_think_time(メイン& game, const QString& preferences);
void remember_puzzle_choice(メイン& game, const QString& preferences);

}  // namespace pirukan::qt
