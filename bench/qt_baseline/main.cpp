// The baseline of the start-up benchmark: the least a Qt Widgets program
// showing a window like the game's does, with none of the game in it.
// qt_baseline [WIDTH HEIGHT]: the client area's size in pixels, the game's
// by default (the editor's benchmark gives its own).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Menu"));
  auto* client = new QWidget(&window);
  const QStringList args = QApplication::arguments();
  // The game's 7380 x 7365 twips at 96 dpi unless given.
  client->setFixedSize(args.size() == 3 ? QSize(args[1].toInt(), args[2].toInt()) : QSize(492, 491));
  client->setAutoFillBackground(true);
  for (int i = 0; i < 60; ++i) {
    auto* label = new QLabel(QString::number(i), client);
    label->setGeometry(48 * (i % 10), 80 * (i / 10), 44, 40);
  }
  window.setCentralWidget(client);
  pirukan::bench::exit_after_first_paint(*client);
  window.show();
  return QApplication::exec();
}
