#pragma once
// Start-up measurement: when PIRUKAN_EXIT_AFTER_FIRST_PAINT holds the launch
// time (nanoseconds since the epoch, as `date +%s%N` prints it), the first
// paint of `window` prints the milliseconds since launch and quits. The
// start-up benchmark gives the game and its bare baseline window the same
// probe, so both are timed to the same moment.
class QWidget;

namespace pirukan::qt {

void exit_after_first_paint(QWidget& window);

}  // namespace pirukan::qt
