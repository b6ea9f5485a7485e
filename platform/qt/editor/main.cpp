// pirukan-editor: the stage editor. Starts only for a player whose game has
// recorded the completed quota course, and edits the stage files in the
// data folder the game reads. --help and --version answer without a window.
#include <QApplication>
#include <iostream>

#include "platform/command_line.h"
#include "platform/qt/editor/editor_program.h"

int main(int argc, char* argv[]) {
  const pirukan::CommandLine line = pirukan::read_command_line(argc, argv);
  if (auto status = pirukan::answer_without_window(
          line, {"pirukan-editor", "The stage editor of Pirukan: quota stages 31 to 39 of your own."},
          std::cout, std::cerr))
    return *status;
  QApplication app(argc, argv);
  // The menu entry the desktop shows for the editor's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral(PIRUKAN_APP_ID ".Editor"));
  return pirukan::qt::run_editor(app, line.data);
}
