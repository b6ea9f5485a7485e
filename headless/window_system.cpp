/*
 * Answers boxes and text questions from the scripted answer queue, and records each box with the
 * answer it got. Each question consumes at most one queued answer, whether it fits or not, so the
 * answers line up with the boxes in the order they are shown.
 */
#include "headless/window_system.h"

#include <filesystem>

namespace pirukan::sim {

const char* answer_name(Answer a) {
  switch (a) {
    case Answer::ok: return "ok";
    case Answer::yes: return "yes";
    case Answer::no: return "no";
  }
  return "";
}

Answer HeadlessWindowSystem::ask(const MessageBox& box) {
  Answer a = box.default_answer;
  if (!answers_.empty()) {
    const Answer queued = answers_.front();
    answers_.pop_front();
    // An ok-only box accepts only ok, and any other box accepts yes or no; a misfit is still
    // consumed, and the box keeps its default.
    const bool fits = box.buttons == Buttons::ok ? queued == Answer::ok : queued != Answer::ok;
    // Only the first misfit is kept, until take_misfit clears it.
    if (fits)
      a = queued;
    else if (!misfit_)
      misfit_ = std::string("the answer ") + answer_name(queued) + " does not fit the box \"" +
                box.text + "\"";
  }
  boxes_.push_back({box.title.empty() ? program_title : box.title, box.text, a});
  return a;
}

std::optional<std::string> HeadlessWindowSystem::ask_text(const TextQuestion& q) {
  Answer a = Answer::no;
  if (!answers_.empty()) {
    a = answers_.front() == Answer::no ? Answer::no : Answer::ok;
    answers_.pop_front();
  }
  boxes_.push_back({q.title.empty() ? program_title : q.title, q.prompt + "\n" + q.text, a});
  if (a == Answer::no) return std::nullopt;
  return q.text;
}

bool HeadlessWindowSystem::open_help(const std::string& file) {
  const bool found = std::filesystem::exists(file);  // relative to the current directory
  help_.push_back({file, found});
  return found;
}

}  // namespace pirukan::sim
