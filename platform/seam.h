#pragma once
// What the core asks of the window system. The Qt layer and the headless
// driver each provide one; nothing in the core knows which.
#include <optional>
#include <string>

#include "platform/calendar_day.h"
#include "platform/sounds.h"

namespace pirukan {

enum class Icon { none, information, question, exclamation, critical };
enum class Buttons { ok, yes_no };
enum class Answer { ok, yes, no };

inline constexpr const char* program_title = "Zarumeta～Kesupora～";

struct MessageBox {
  std::string title;  // empty: the program title
  std::string text;
  Icon icon = Icon::none;
  Buttons buttons = Buttons::ok;
  Answer default_answer = Answer::ok;
};

// A question answered with a line of text, such as a code to paste.
struct TextQuestion {
  std::string title;  // empty: the program title
  std::string prompt;
  std::string text;   // the line as the box opens, for the player to keep or change
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // A modal box: returns when the player has answered.
  virtual Answer ask(const MessageBox& box) = 0;
  // A modal box with one line to type: the line as confirmed, nullopt
  // when the player cancelled.
  virtual std::optional<std::string> ask_text(const TextQuestion& question) = 0;
  // The desktop's clipboard, as text ("" when it holds none).
  virtual std::string clipboard() = 0;
  virtual void set_clipboard(const std::string& text) = 0;
  // Starts a sound without waiting.
  virtual void play_sound(Sound sound) = 0;
  // Opens the help file; false when there is none.
  virtual bool open_help(const std::string& file) = 0;
  // Shows what a bug report needs of the program and the system (versions,
  // the folders in use), ready to be copied, and returns once the player has
  // closed it; false when it cannot be shown.
  virtual bool show_system_information() = 0;
  // Lets ms milliseconds pass before the next step (the quit sound's tail).
  virtual void wait(int ms) = 0;
  // Ends the program at once: no further window events run.
  virtual void end_program() = 0;
  // A seed for the game's random generator (the clock, in the game).
  virtual unsigned long long random_seed() = 0;
  // The day on the player's calendar (the clock, in the game).
  virtual CalendarDay today() = 0;
};

}  // namespace pirukan
