#pragma once
// The stage editor from start-up to its end: the start-up check on the
// game's settings file, then the editor window on the game's data folder,
// until the player closes it.
#include <filesystem>
#include <functional>
#include <optional>

class QApplication;
class QWidget;

namespace pirukan::qt {

// Returns the program's exit code. `data` is a data folder of the player's
// choice; without it the rule the game uses finds one (platform/data_folder.h).
// before_window_shows, when given, sees the
// editor window just before it first shows (the start-up benchmark's own
// build of the editor times its first paint there).
int run_editor(QApplication& app, const std::optional<std::filesystem::path>& data,
               const std::function<void(QWidget&)>& before_window_shows = {});

}  // namespace pirukan::qt
