// Pirukan: the game program. Reads the data files beside the program, shows
// the main window and runs it until the player quits.
#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "datafiles/field_reader.h"
#include "game/main_window.h"
#include "platform/qt/end_of_game_views.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/main_view.h"
#include "platform/qt/qt_window_system.h"
#include "windows/settings_dialog.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pirukan"));
  pirukan::qt::use_japanese_ui(app);

  // The data files live beside the program, whatever the current directory.
  const std::filesystem::path data_dir =
      std::filesystem::path(QApplication::applicationDirPath().toStdString()) /
      pirukan::data_folder_name;
  pirukan::設定 settings;
  pirukan::qt::QtWindowSystem window_system;
  pirukan::メイン game(settings, window_system, data_dir);
  try {
    game.load();
  } catch (const pirukan::DataFileError& e) {
    QMessageBox::critical(nullptr, QString::fromUtf8(pirukan::program_title),
                          QString::fromUtf8(e.what()));
    return 1;
  }

  pirukan::qt::MainView view(game);
  pirukan::qt::EndOfGameViews end_of_game_views(view, game);
  window_system.before_modal = [&view] { view.sync(); };
  pirukan::qt::exit_after_first_paint(*view.centralWidget());
  view.show_centred();
  return QApplication::exec();
}
