// pirukan-editor: the stage editor. Starts only for a player whose game has
// recorded the completed quota course, and edits the stage files in the
// data folder the game reads.
#include <QApplication>
#include <filesystem>

#include "datafiles/field_reader.h"
#include "editor/editor_window.h"
#include "platform/qt/editor/editor_view.h"
#include "platform/qt/first_paint_probe.h"
#include "platform/qt/japanese_ui.h"
#include "platform/qt/qt_window_system.h"

int main(int argc, char* argv[]) {
  using namespace pirukan;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pirukan-editor"));
  qt::use_japanese_ui(app);

  const std::filesystem::path data_dir =
      std::filesystem::path(QApplication::applicationDirPath().toStdString()) / data_folder_name;
  qt::QtWindowSystem window_system;
  ステージエディタ editor(window_system, data_dir);
  if (!editor.load()) return 0;  // refused: its box has been shown

  qt::EditorView view(editor);
  qt::exit_after_first_paint(view);
  view.show_centred();
  return QApplication::exec();
}
