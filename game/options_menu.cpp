#include "game/main_window.h"

namespace pirukan {

// The settings dialog is not modal: the main window stays on screen but takes
// no input until the dialog closes; the menu item is disabled during a game.
void メイン::オプション_click() {
  enabled = false;
  settings_.visible = true;
  settings_.activate();
}

}  // namespace pirukan
