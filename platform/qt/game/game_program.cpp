/*
 * Runs the game program in order: a single-instance check that hands a second copy's start to the
 * running one, then the data folder, window system and settings, then the title window, whose
 * ending loads the game and builds MainWindows. MainWindows owns every view of the main window and
 * the background advice and puzzle workers, wires them into the game and unwires them when
 * destroyed. A data file error is shown in a message box and ends the program with status 1. After
 * the event loop ends, the main window's position is stored in the preferences.
 */
#include "platform/qt/game/game_program.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>
#include <memory>

#include "datafiles/atomic_write.h"
#include "datafiles/field_reader.h"
#include "game/main_window.h"
#include "platform/data_folder.h"
#include "platform/qt/common/front_door.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/common/single_instance.h"
#include "platform/qt/game/about_view.h"
#include "platform/qt/game/background_advice.h"
#include "platform/qt/game/background_puzzles.h"
#include "platform/qt/game/dead_end_switch.h"
#include "platform/qt/game/quota_comforts.h"
#include "platform/qt/game/stage_map_view.h"
#include "platform/qt/game/end_of_game_views.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/new_puzzle_view.h"
#include "platform/qt/game/settings_view.h"
#include "platform/qt/game/sound_switch.h"
#include "platform/qt/game/title_view.h"
#include "platform/qt/game/window_focus.h"
#include "windows/settings_dialog.h"
#include "windows/title_window.h"

namespace pirukan::qt {
namespace {

// The windows that live from the main window's first showing to the end.
struct MainWindows {
  // Members are built in declaration order, so view exists before every view that takes it. Advice
  // and puzzles deliver their calls through view.run, so each answer is followed by a sync.
  MainWindows(メイン& game, 設定& settings, QtWindowSystem& window_system, const QString& preferences)
      : game(game),
        view(game),
        settings_view(settings, view),
        about(view, game),
        end_of_game(view, game),
        stage_map(view, game),
        new_puzzle(view, game),
        advice([this](const std::function<void()>& answer) { view.run(answer); }),
        puzzles([this](const std::function<void()>& call) { view.run(call); }) {
    // Before a modal dialog opens, the widgets are brought up to date with the game.
    window_system.before_modal = [this] { view.sync(); };
    add_sound_switch(view, window_system, preferences);
    add_dead_end_switch(view, game, preferences);
    remember_think_time(game, preferences);
    remember_puzzle_choice(game, preferences);
    hold_fall_while_menus_open(view, game);
    // Stale temporaries are cleared from the player's own folder before the records and daily
    // clears files in it are named to the game.
    const std::filesystem::path own = own_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    remove_stale_temporaries(own);
    game.set_records_file(own / stage_records_file_name);
    game.set_daily_clears_file(own / daily_clears_file_name);
    game.set_advice(&advice);
    game.set_puzzle_maker(&puzzles);
    // Placed at the point remembered in the preferences, if there is one.
    view.show_placed(Preferences::read(preferences).point(game_window_key));
  }
  // The game holds pointers to advice and puzzles, so they are cleared before those members are
  // destroyed.
  ~MainWindows() {
    game.set_advice(nullptr);
    game.set_puzzle_maker(nullptr);
  }
  MainWindows(const MainWindows&) = delete;
  MainWindows& operator=(const MainWindows&) = delete;
  メイン& game;
  MainView view;
  SettingsView settings_view;
  AboutView about;
  EndOfGameViews end_of_game;
  StageMapView stage_map;
  NewPuzzleView new_puzzle;
  BackgroundAdvice advice;
  BackgroundPuzzles puzzles;
};

void report(const DataFileError& e) {
  QMessageBox::critical(nullptr, QString::fromUtf8(program_title), QString::fromUtf8(e.what()));
}

// The main window's load; a data file that cannot be read ends the program.
bool load(メイン& game) {
  try {
    game.load();
    return true;
  } catch (const DataFileError& e) {
    report(e);
    return false;
  }
}

// A data folder that cannot be made ends the program too; an upgrade that
// could not be placed is said, and the game starts with the player's files.
std::optional<std::filesystem::path> find_data_folder(const QApplication& app) {
  try {
    std::vector<std::string> not_placed;
    // Argument 0, the program's path, lets data_folder find the installation. Files it could not
    // place are listed in a warning, and the found folder is still used.
    std::filesystem::path found = data_folder(app.arguments().value(0).toStdString().c_str(), &not_placed);
    if (!not_placed.empty())
      QMessageBox::warning(nullptr, QString::fromUtf8(program_title),
                           QString::fromStdString(not_placed_text(not_placed)));
    return found;
  } catch (const DataFileError& e) {
    report(e);
    return std::nullopt;
  }
}
}  // namespace

int run_game(QApplication& app, const std::optional<std::filesystem::path>& data,
             const std::function<void(QWidget&)>& before_title_shows) {
  QApplication::setApplicationName(QStringLiteral("Pirukan"));
  QGuiApplication::setDesktopFileName(QStringLiteral(PIRUKAN_APP_ID));
  // A second copy ends here, before any window or sound, once it has asked
  // the running copy to come to the front.
  const SingleInstance instance(instance_lock_file());
  // Checked before use_japanese_ui or any window, so a second copy only knocks and exits with 0.
  if (instance.another_runs()) {
    knock(front_door_socket());
    return 0;
  }
  use_japanese_ui(app);
  // When this copy cannot become the first, the reason from instance.failure() is shown and the
  // program ends with 1.
  if (!instance.first()) {
    QMessageBox::critical(nullptr, QString::fromUtf8(program_title), instance.failure());
    return 1;
  }
  // The door stays open until run_game returns, so a later copy's knock brings this game forward.
  const FrontDoor door(front_door_socket(), &bring_game_forward);
  // The title hides before the main window shows; the game ends only by
  // quitting.
  QApplication::setQuitOnLastWindowClosed(false);

  // A folder given by the caller is used as is; only without one is a folder searched for.
  const std::optional<std::filesystem::path> data_dir = data ? data : find_data_folder(app);
  if (!data_dir) return 1;
  remove_stale_temporaries(*data_dir);
  QtWindowSystem window_system(Installation::of_running_program(app.arguments().value(0).toStdString().c_str()));
  const QString preferences = preferences_file();
  window_system.preferences = preferences;
  window_system.data_folder = QString::fromStdString(data_dir->string());
  window_system.runtime_folder = QFileInfo(instance_lock_file()).absolutePath();
  remove_stale_temporaries_beside(preferences);
  設定 settings;  // the settings dialog, hidden until it is opened
  メイン game(settings, window_system, *data_dir);

  タイトル title;
  title.load(window_system, game.game_random());
  // Empty until the title ends. Held here so the main windows outlive the title's callback and
  // still exist after exec returns.
  std::unique_ptr<MainWindows> main_windows;
  TitleView title_view(title, [&] {
    // A failed load makes exec return 1 instead of showing the main window; main_windows then
    // stays empty.
    if (!load(game)) {
      QCoreApplication::exit(1);
      return;
    }
    main_windows = std::make_unique<MainWindows>(game, settings, window_system, preferences);
  });
  if (before_title_shows) before_title_shows(title_view);
  title_view.show_centred();
  const int status = QApplication::exec();
  // Only a main window that was built has a position to remember.
  if (main_windows)
    remember(preferences, [&](Preferences& p) { p.set(game_window_key, main_windows->view.pos()); });
  return status;
}

}  // namespace pirukan::qt
