#pragma once
// The window system of a stage played in fast-forward. The two boxes that
// end a try end it at once by throwing, before the game would go on to the
// next stage or to the end-of-game windows.
#include "game/end_messages.h"
#include "platform/quiet_window_system.h"

namespace pirukan::solve {

struct StageCleared {};
struct GameOver {};

class StageWindowSystem : public QuietWindowSystem {
 public:
  // Quota mode draws nothing at random.
  StageWindowSystem() : QuietWindowSystem(1) {}

  Answer ask(const MessageBox& box) override {
    if (box.text == stage_cleared_message) throw StageCleared{};
    if (box.text == game_over_message) throw GameOver{};
    last_text_ = box.text;
    return QuietWindowSystem::ask(box);
  }
  // The text of the last box answered, for a set-up that failed.
  const std::string& last_text() const { return last_text_; }

 private:
  std::string last_text_;
};

}  // namespace pirukan::solve
