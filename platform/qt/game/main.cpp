// Pirukan: the game program. Shows the title window; a key or click there
// brings the main window, which reads the data files beside the program and
// runs until the player quits.
#include <QApplication>

#include "platform/qt/game/game_program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return pirukan::qt::run_game(app);
}
