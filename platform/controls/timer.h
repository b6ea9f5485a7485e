#pragma once
// A window timer as a plain model: the window system reads interval and
// running and delivers ticks; the core only starts, stops and sets it.
#include <functional>
#include <string>

namespace pirukan {

// Ticks come at most once per display frame, as the window system delivers
// timer messages; a 1 ms timer therefore ticks about 60 times a second.
inline constexpr int shortest_tick_ms = 16;

class Timer {
 public:
  Timer(std::string name, int interval, bool running)
      : name_(std::move(name)), interval_(interval), running_(running) {}

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  bool running() const { return running_; }
  // The period at which ticks really come.
  int period() const { return interval_ < shortest_tick_ms ? shortest_tick_ms : interval_; }
  // Bumped whenever the countdown starts afresh (start from stopped, new
  // interval), so a driver knows to reschedule.
  unsigned generation() const { return generation_; }

  void start() {
    if (!running_) ++generation_;
    running_ = true;
  }
  void stop() { running_ = false; }
  void set_running(bool on) { on ? start() : stop(); }
  void set_interval(int ms) {
    interval_ = ms;
    ++generation_;
  }

  // The tick handler; the driver calls tick() only while the timer runs.
  std::function<void()> on_tick;
  // Optional: true while a tick would change nothing, so a driver may sleep.
  std::function<bool()> dormant;
  void tick() {
    if (running_ && on_tick) on_tick();
  }

 private:
  std::string name_;
  int interval_;
  bool running_;
  unsigned generation_ = 0;
};

}  // namespace pirukan
