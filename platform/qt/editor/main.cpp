// pirukan-editor: the stage editor. Starts only for a player whose game has
// recorded the completed quota course, and edits the stage files in the
// data folder the game reads. --help and --version answer without a window.
#include <QApplication>
#include <iostream>

#include "platform/command_line.h"
#include "platform/qt/editor/editor_program.h"

namespace {
constexpr const char* summary = "The stage editor of Pirukan: quota stages 31 to 39 of your own.";
// A newcomer meets the refusal before any window: --help says what lifts it.
constexpr const char* how_it_opens =
    "The editor opens once the game has recorded the completed quota course:\n"
    "clear stages 1 to 30 of quota mode in the game (in any order, over any\n"
    "number of games), then quit the game with Yes, which writes the record to\n"
    "設定.dat in the data folder. The editor's ヘルプ menu (Ctrl+H) explains the rest.\n";
}  // namespace

int main(int argc, char* argv[]) {
  const pirukan::CommandLine line = pirukan::read_command_line(argc, argv);
  if (auto status = pirukan::answer_without_window(line, {"pirukan-editor", summary, how_it_opens}, std::cout,
                                                   std::cerr))
    return *status;
  QApplication app(argc, argv);
  // The menu entry the desktop shows for the editor's windows.
  QGuiApplication::setDesktopFileName(QStringLiteral(PIRUKAN_APP_ID ".Editor"));
  return pirukan::qt::run_editor(app, line.data);
}
