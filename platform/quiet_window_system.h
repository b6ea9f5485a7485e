#pragma once
// A window system with no one at it: every box takes its default button, a
// question for a line of text is cancelled, nothing sounds, there is no help
// and no system-information program, a wait passes at once, and the
// clipboard is its own; today is a fixed day unless set. The tools that play the core in fast-forward use
// it, and the driver's and the tests' window systems add their records to it.
#include "platform/seam.h"

namespace pirukan {

class QuietWindowSystem : public WindowSystem {
 public:
  explicit QuietWindowSystem(unsigned long long seed) : seed_(seed) {}

  Answer ask(const MessageBox& box) override { return box.default_answer; }
  std::optional<std::string> ask_text(const TextQuestion&) override { return std::nullopt; }
  std::string clipboard() override { return clipboard_; }
  void set_clipboard(const std::string& text) override { clipboard_ = text; }
  void play_sound(Sound) override {}
  bool open_help(const std::string&) override { return false; }
  bool show_system_information() override { return false; }
  void wait(int) override {}
  void end_program() override {}
  unsigned long long random_seed() override { return seed_; }
  CalendarDay today() override { return today_; }
  void set_today(CalendarDay d) { today_ = d; }

 private:
  unsigned long long seed_;
  CalendarDay today_{2027, 1, 9};
  std::string clipboard_;
};

}  // namespace pirukan
