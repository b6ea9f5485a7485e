#pragma once
// The game from start-up to quit: the title window first, then the main
// window with the data files beside the program, until the player quits.
#include <functional>

class QApplication;
class QWidget;

namespace pirukan::qt {

// Returns the program's exit code. before_title_shows, when given, sees the
// title window just before it first shows (the start-up benchmark's own
// build of the game times its first paint there).
int run_game(QApplication& app, const std::function<void(QWidget&)>& before_title_shows = {});

}  // namespace pirukan::qt
