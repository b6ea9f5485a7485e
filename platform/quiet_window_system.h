#pragma once
// A window system with no one at it: every box takes its default button,
// nothing sounds, there is no help and no system-information program, and a
// wait passes at once. The tools that play the core in fast-forward use it,
// and the driver's and the tests' window systems add their records to it.
#include "platform/seam.h"

namespace pirukan {

class QuietWindowSystem : public WindowSystem {
 public:
  explicit QuietWindowSystem(unsigned long long seed) : seed_(seed) {}

  Answer ask(const MessageBox& box) override { return box.default_answer; }
  void play_sound(Sound) override {}
  bool open_help(const std::string&) override { return false; }
  bool show_system_information() override { return false; }
  void wait(int) override {}
  void end_program() override {}
  unsigned long long random_seed() override { return seed_; }

 private:
  unsigned long long seed_;
};

}  // namespace pirukan
