/*
 * On the window's first paint, prints the milliseconds since the launch time taken from the
 * environment and exits the application. The filter removes itself on that paint, so only one
 * report is ever queued.
 */
#include "bench/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace pirukan::bench {
namespace {
class FirstPaintProbe : public QObject {
 public:
  FirstPaintProbe(QObject* parent, long long launch_ns) : QObject(parent), launch_ns_(launch_ns) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued, so the paint itself completes before the clock is read.
      QMetaObject::invokeMethod(
          qApp,
          [launch = launch_ns_] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const double ms =
                double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launch) / 1e6;
            std::printf("first paint %.1f ms\n", ms);
            std::fflush(stdout);
            QCoreApplication::exit(0);
          },
          Qt::QueuedConnection);
    }
    // False lets every event, the first paint included, reach the window as usual.
    return false;
  }

 private:
  long long launch_ns_;
};
}  // namespace

void exit_after_first_paint(QWidget& window) {
  bool ok = false;
  // An unset or non-numeric variable leaves ok false, and the window then runs without a probe.
  const long long launch = qEnvironmentVariable("PIRUKAN_EXIT_AFTER_FIRST_PAINT").toLongLong(&ok);
  if (ok) window.installEventFilter(new FirstPaintProbe(&window, launch));
}

}  // namespace pirukan::bench
