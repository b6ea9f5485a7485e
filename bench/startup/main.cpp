// The game as the start-up benchmark runs it (scripts/startup_bench.sh): the
// same program as Pirukan, with the first-paint probe on its title window.
#include <QApplication>

#include "bench/first_paint_probe.h"
#include "platform/qt/game/game_program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return pirukan::qt::run_game(app, std::nullopt, [](QWidget& title) { pirukan::bench::exit_after_first_paint(title); });
}
