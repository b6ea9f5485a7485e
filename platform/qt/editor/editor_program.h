#pragma once
// The stage editor from start-up to its end: the start-up check on the
// game's settings file, then the editor window on the data folder beside the
// program, until the player closes it.
#include <functional>

class QApplication;
class QWidget;

namespace pirukan::qt {

// Returns the program's exit code. before_window_shows, when given, sees the
// editor window just before it first shows (the start-up benchmark's own
// build of the editor times its first paint there).
int run_editor(QApplication& app, const std::function<void(QWidget&)>& before_window_shows = {});

}  // namespace pirukan::qt
