#pragma once
// The window system without windows: message boxes take queued answers,
// sounds and help requests are recorded for the next dump.
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/seam.h"

namespace pirukan::sim {

class HeadlessWindowSystem : public WindowSystem {
 public:
  explicit HeadlessWindowSystem(unsigned long long seed) : seed_(seed) {}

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
  void play_sound(Sound sound) override { sounds_.push_back(sound_file(sound)); }
  bool open_help(const std::string& file) override;
  // Scripts run on a desktop without a system-information program.
  bool start_system_information() override { return false; }
  // The game sleeps here, so no tick comes meanwhile; virtual time does not
  // move, as the program ends right after the only wait it makes.
  void wait(int) override {}
  void end_program() override { ended_ = true; }
  unsigned long long random_seed() override { return seed_; }

 private:
  unsigned long long seed_;
  std::deque<Answer> answers_;
  std::vector<ShownBox> boxes_;
  std::vector<std::string> sounds_;
  std::vector<HelpRequest> help_;
  std::optional<std::string> misfit_;
  bool ended_ = false;
};

const char* answer_name(Answer a);

}  // namespace pirukan::sim
