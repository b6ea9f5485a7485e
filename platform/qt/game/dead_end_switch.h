#pragma once
// The menu item under オプション, beside 効果音, that switches quota mode's
// notice of a stage that can no longer be cleared: remembered in the
// player's preferences with the sound switch. Off, nothing is searched.
#include <QString>

class QAction;

namespace pirukan {
class メイン;
}

namespace pirukan::qt {

class MainView;

// Sets the game as the preferences say and adds the item.
QAction& add_dead_end_switch(MainView& view, メイン& game, const QString& preferences);

}  // namespace pirukan::qt
