/*
 * Runs the stage editor from start to exit. It names the program, sets up the Japanese interface
 * and builds the window system from the installation found through argv[0]. It clears stale
 * temporaries beside the preferences file and in the data folder, then makes the editor model with
 * the optional solver check and figure step. The model is loaded before any window exists, and a
 * refused load ends with status 0. The window's place is read from the preferences before it shows
 * and written back once the event loop returns.
 */
#include "platform/qt/editor/editor_program.h"

#include <QApplication>
#include <filesystem>
#include <optional>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "editor/editor_window.h"
#include "editor/figure_search.h"
#include "editor/solver_search.h"
#include "platform/data_folder.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/editor/background_check.h"
#include "platform/qt/editor/background_figure.h"
#include "platform/qt/editor/editor_view.h"

namespace pirukan::qt {

int run_editor(QApplication& app, const std::optional<std::filesystem::path>& data,
               const std::function<void(QWidget&)>& before_window_shows) {
  QApplication::setApplicationName(QStringLiteral("pirukan-editor"));
  use_japanese_ui(app);
  const std::string argv0 = app.arguments().value(0).toStdString();
  const Installation installation = Installation::of_running_program(argv0.c_str());
  QtWindowSystem window_system(installation);
  const QString preferences = preferences_file();
  window_system.preferences = preferences;
  remove_stale_temporaries_beside(preferences);
  // The game's data folder, by the rule both programs share.
  std::filesystem::path data_dir;
  std::vector<std::string> not_placed;
  try {
    // An explicit folder is taken as given. Otherwise data_folder finds one and may fill
    // not_placed, which only brings a warning, while a DataFileError ends the program with status
    // 1 after its message.
    data_dir = data ? *data : data_folder(argv0.c_str(), &not_placed);
  } catch (const DataFileError& e) {
    window_system.ask({editor_title, e.what(), Icon::exclamation});
    return 1;
  }
  if (!not_placed.empty()) window_system.ask({editor_title, not_placed_text(not_placed), Icon::exclamation});
  remove_stale_temporaries(data_dir);
  remove_stale_private_folders();
  // Without the solver program the check is not offered.
  std::optional<BackgroundCheck> check;
  if (const auto solver = find_solver(installation)) check.emplace(solver_search(*solver, data_dir));
  // Likewise 図から問題を作る without the generator.
  std::optional<BackgroundFigureStep> figure;
  if (const auto stagegen = find_stagegen(installation)) figure.emplace(stagegen_search(*stagegen), FigureBounds{}.seconds);
  // check and figure are declared before the editor, so they outlive it; the editor gets null for
  // either one whose program was not found.
  ステージエディタ editor(window_system, data_dir, check ? &*check : nullptr, figure ? &*figure : nullptr);
  if (!editor.load()) return 0;  // refused: its box has been shown

  EditorView view(editor);
  if (before_window_shows) before_window_shows(view);
  view.show_placed(Preferences::read(preferences).point(editor_window_key));
  const int status = QApplication::exec();
  remember(preferences, [&](Preferences& p) { p.set(editor_window_key, view.pos()); });
  return status;
}

}  // namespace pirukan::qt
