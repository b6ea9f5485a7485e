#include "platform/qt/editor/editor_program.h"

#include <QApplication>
#include <filesystem>

#include "datafiles/field_reader.h"
#include "editor/editor_window.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/editor/editor_view.h"

namespace pirukan::qt {

int run_editor(QApplication& app, const std::function<void(QWidget&)>& before_window_shows) {
  QApplication::setApplicationName(QStringLiteral("pirukan-editor"));
  use_japanese_ui(app);
  // The game's data folder: both programs lie in one folder beside it.
  const std::filesystem::path data_dir =
      std::filesystem::path(QApplication::applicationDirPath().toStdString()) / data_folder_name;
  QtWindowSystem window_system;
  ステージエディタ editor(window_system, data_dir);
  if (!editor.load()) return 0;  // refused: its box has been shown

  EditorView view(editor);
  if (before_window_shows) before_window_shows(view);
  view.show_centred();
  return QApplication::exec();
}

}  // namespace pirukan::qt
