// Pirukan: the game program. Shows the title window; a key or click there
// brings the main window, which reads the data files and runs until the
// player quits. --help and --version answer without a window.
#include <QApplication>
#include <iostream>

#include "platform/command_line.h"
#include "platform/qt/game/game_program.h"

int main(int argc, char* argv[]) {
  const pirukan::CommandLine line = pirukan::read_command_line(argc, argv);
  if (auto status = pirukan::answer_without_window(
          line, {"pirukan", "Pirukan, a falling-block puzzle about chemistry."}, std::cout, std::cerr))
    return *status;
  QApplication app(argc, argv);
  return pirukan::qt::run_game(app, line.data);
}
