#pragma once
// The window system of a fast-forward game: no sound, no help, every box
// answered with its default button; the game-over box ends the game by
// throwing, before the end-of-game windows would open.
#include "platform/seam.h"

namespace pirukan::playtest {

struct GameOver {};

class QuietWindowSystem : public WindowSystem {
 public:
  explicit QuietWindowSystem(unsigned long long seed) : seed_(seed) {}

  Answer ask(const MessageBox& box) override {
    if (box.text == "ゲームオーバー") throw GameOver{};
    return box.default_answer;
  }
  void play_sound(Sound) override {}
  bool open_help(const std::string&) override { return false; }
  bool start_system_information() override { return false; }
  void wait(int) override {}
  void end_program() override {}
  unsigned long long random_seed() override { return seed_; }

 private:
  unsigned long long seed_;
};

}  // namespace pirukan::playtest
