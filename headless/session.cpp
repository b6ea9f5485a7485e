/*
 * Starts the game in order: the advisor goes in before load, and the puzzle maker after load, then
 * the window is activated.
 */
#include "headless/session.h"

namespace pirukan::sim {

Session::Session(const std::filesystem::path& data_dir, unsigned long long seed)
    : ws(seed), main(settings, ws, data_dir), clock(main.timers()) {
  main.set_advice(&advisor);
  main.load();
  main.set_puzzle_maker(&puzzles);
  main.activate();
}

}  // namespace pirukan::sim
