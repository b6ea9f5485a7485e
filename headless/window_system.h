#pragma once
// The window system without windows: message boxes take queued answers,
// sounds and help requests are recorded for the next dump, and the clipboard
// is shown in every dump. Scripts run on a
// desktop without a system-information program, and the quit sound's wait
// passes at once: the game sleeps there, so no tick comes meanwhile, and
// virtual time does not move, as the program ends right after the only wait
// it makes.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/quiet_window_system.h"

namespace pirukan::sim {

class HeadlessWindowSystem : public QuietWindowSystem {
 public:
  using QuietWindowSystem::QuietWindowSystem;

  struct ShownBox {
    std::string title;  // as the player sees it
    std::string text;
    Answer answer;
  };
  struct HelpRequest {
    std::string file;
    bool found;
  };

  void queue_answer(Answer a) { answers_.push_back(a); }
  // Everything shown since the last call, in order.
  std::vector<ShownBox> take_boxes() { return std::exchange(boxes_, {}); }
  std::vector<std::string> take_sounds() { return std::exchange(sounds_, {}); }
  std::vector<HelpRequest> take_help() { return std::exchange(help_, {}); }
  // A queued answer that was not one of a box's buttons.
  std::optional<std::string> take_misfit() { return std::exchange(misfit_, std::nullopt); }
  bool ended() const { return ended_; }

  Answer ask(const MessageBox& box) override;
  // Shown as a box of its prompt and line: a queued ok or yes confirms the
  // line as it is, a queued no (or none) cancels.
  std::optional<std::string> ask_text(const TextQuestion& question) override;
  void play_sound(Sound sound) override { sounds_.push_back(sound_file(sound)); }
  bool open_help(const std::string& file) override;
  void end_program() override { ended_ = true; }

 private:
  std::deque<Answer> answers_;
  std::vector<ShownBox> boxes_;
  std::vector<std::string> sounds_;
  std::vector<HelpRequest> help_;
  std::optional<std::string> misfit_;
  bool ended_ = false;
};

const char* answer_name(Answer a);

}  // namespace pirukan::sim
