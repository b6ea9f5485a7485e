#pragma once
// The window system of a stage played in fast-forward: no sound, no help,
// every box answered with its default button. The two boxes that end a try
// end it at once by throwing, before the game would go on to the next stage
// or to the end-of-game windows.
#include "game/end_messages.h"
#include "platform/seam.h"

namespace pirukan::solve {

struct StageCleared {};
struct GameOver {};

class QuietWindowSystem : public WindowSystem {
 public:
  Answer ask(const MessageBox& box) override {
    if (box.text == stage_cleared_message) throw StageCleared{};
    if (box.text == game_over_message) throw GameOver{};
    last_text_ = box.text;
    return box.default_answer;
  }
  // The text of the last box answered, for a set-up that failed.
  const std::string& last_text() const { return last_text_; }
  void play_sound(Sound) override {}
  bool open_help(const std::string&) override { return false; }
  bool start_system_information() override { return false; }
  void wait(int) override {}
  void end_program() override {}
  // Quota mode draws nothing at random.
  unsigned long long random_seed() override { return 1; }

 private:
  std::string last_text_;
};

}  // namespace pirukan::solve
