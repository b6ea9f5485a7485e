// pirukan-editor: the stage editor. Starts only for a player whose game has
// recorded the completed quota course, and edits the stage files in the
// data folder the game reads.
#include <QApplication>

#include "platform/qt/editor/editor_program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return pirukan::qt::run_editor(app);
}
