#pragma once
// The game from start-up to quit: the title window first, then the main
// window with its data files, until the player quits.
#include <filesystem>
#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace pirukan::qt {

// Returns the program's exit code. `data` is a data folder of the player's
// choice; without it the installation's rule finds one (platform/data_folder.h).
// before_title_shows, when given, sees the title window just before it
// first shows (the start-up benchmark's own build of the game times its
// first paint there).
int run_game(QApplication& app, const std::optional<std::filesystem::path>& data,
             const std::function<void(QWidget&)>& before_title_shows = {});

}  // namespace pirukan::qt
