#pragma once
// A window system for tests: answers boxes from a queue (the default button
// when it runs out) and records what the game showed and played.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/quiet_window_system.h"

namespace pirukan::testing {

class RecordingWindowSystem : public QuietWindowSystem {
 public:
  RecordingWindowSystem() : QuietWindowSystem(12345) {}

  std::vector<MessageBox> boxes;
  std::vector<std::string> sounds;
  std::deque<Answer> answers;
  bool ended = false;
  // The questions for a line of text, answered from `typed` (a nullopt
  // cancels; when it runs out, the line as offered is confirmed).
  std::vector<TextQuestion> questions;
  std::deque<std::optional<std::string>> typed;
  // Looks at the game while a box is open, when set.
  std::function<void(const MessageBox&)> on_ask;

  Answer ask(const MessageBox& box) override {
    boxes.push_back(box);
    if (on_ask) on_ask(box);
    if (answers.empty()) return box.default_answer;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> ask_text(const TextQuestion& q) override {
    questions.push_back(q);
    if (typed.empty()) return q.text;
    std::optional<std::string> t = typed.front();
    typed.pop_front();
    return t;
  }
  void play_sound(Sound sound) override { sounds.push_back(sound_file(sound)); }
  bool system_information = false;  // whether the report can be shown
  int system_information_shown = 0;
  bool show_system_information() override {
    if (system_information) ++system_information_shown;
    return system_information;
  }
  void end_program() override { ended = true; }
};

}  // namespace pirukan::testing
