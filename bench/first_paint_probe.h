#pragma once
// Start-up measurement for the benchmark's own programs (the game's start-up
// build and the bare baseline window, never the shipped game): when
// PIRUKAN_EXIT_AFTER_FIRST_PAINT holds the launch time (nanoseconds since the
// epoch, as `date +%s%N` prints it), the first paint of `window` prints the
// milliseconds since launch and quits. Both programs get the same probe, so
// both are timed to the same moment.
class QWidget;

namespace pirukan::bench {

void exit_after_first_paint(QWidget& window);

}  // namespace pirukan::bench
