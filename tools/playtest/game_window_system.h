#pragma once
// The window system of a fast-forward game: the game-over box ends the game
// by throwing, before the end-of-game windows would open.
#include "game/end_messages.h"
#include "platform/quiet_window_system.h"

namespace pirukan::playtest {

struct GameOver {};

class GameWindowSystem : public QuietWindowSystem {
 public:
  using QuietWindowSystem::QuietWindowSystem;

  Answer ask(const MessageBox& box) override {
    if (box.text == game_over_message) throw GameOver{};
    return QuietWindowSystem::ask(box);
  }
};

}  // namespace pirukan::playtest
