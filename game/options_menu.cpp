#include "game/main_window.h"

namespace pirukan {

// The settings dialog is not modal: the main window stays on screen but takes
// no input until the dialog closes; the menu item is disabled during a game.
void メイン::オプション_click() {
  enabled = false;
  settings_.visible = true;
  settings_.activate();
}

// What the options change in this window; the dialog's handlers call these.
void メイン::allow_quota(bool allowed) { offer_quota_items(allowed); }

void メイン::show_goal_display(bool shown) { 指令表示.visible = shown; }

void メイン::flip_time_display(bool time_match_box) {
  // A flip, not a copy of the box: the label follows the box only from the
  // initial state, where both are off.
  残り時間表示.visible = !残り時間表示.visible;
  残り時間表示.text = "残り60秒";
  caption = time_match_box ? "タイムマッチ" : program_title;
}

}  // namespace pirukan
