// The stage editor as the start-up benchmark runs it (scripts/startup_bench.sh
// editor): the same program as pirukan-editor, with the first-paint probe on
// its window.
#include <QApplication>

#include "bench/first_paint_probe.h"
#include "platform/qt/editor/editor_program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return pirukan::qt::run_editor(app, std::nullopt, [](QWidget& window) { pirukan::bench::exit_after_first_paint(window); });
}
