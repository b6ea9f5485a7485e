#pragma once
// What a step of play reports to whoever shows the game: a box to show, a
// sound, a new text for one of the displays, and the turns of a game that
// the windows answer (a stage cleared, the end of a game). Each report is a
// value; the play engine never calls a window.
#include <string>
#include <utility>

#include "platform/seam.h"
#include "platform/sounds.h"

namespace pirukan {

// The displays of the main window whose texts play writes.
enum class Display {
  message,         // 発生物質表示
  message_append,  // 発生物質表示, added to what it shows
  chain,           // 連鎖数表示
  score,           // 得点表示
  energy,          // エネルギー
  suppression,     // 落下抑制度表示
  time,            // 残り時間表示
  caption,         // the window's caption
  goal,            // 指令表示
};

struct Report {
  enum class Kind {
    box,            // `box` to show; play goes on when it has been answered
    sound,          // `sound` to start
    display,        // `text` for `display`
    stage_cleared,  // stage `stage` is cleared (its box follows from the window)
    game_over,      // the game has ended (its box follows from the window)
    time_up,        // the time match has ended (its box follows from the window)
  };
  Kind kind = Kind::box;
  MessageBox box;
  Sound sound{};
  Display display = Display::message;
  std::string text;
  int stage = 0;

  static Report of_box(MessageBox b) {
    Report r;
    r.box = std::move(b);
    return r;
  }
  static Report of_sound(Sound s) {
    Report r;
    r.kind = Kind::sound;
    r.sound = s;
    return r;
  }
  static Report of_display(Display d, std::string t) {
    Report r;
    r.kind = Kind::display;
    r.display = d;
    r.text = std::move(t);
    return r;
  }
  // A turn of the game: stage cleared (with its number), game over, time up.
  static Report turn(Kind k, int stage = 0) {
    Report r;
    r.kind = k;
    r.stage = stage;
    return r;
  }
};

// Takes the reports of play as they happen, so that a box is shown while
// the board is as the rules have left it at that moment.
class PlayListener {
 public:
  virtual ~PlayListener() = default;
  virtual void report(const Report& r) = 0;
  // False for a listener that takes only the turns of the game and sounds:
  // the play then builds no texts for it.
  virtual bool shows() const { return true; }
  // True for a tool that plays one stage or one game: the play stops where
  // a stage is cleared, instead of setting up the next, and the step that
  // got there says so in PlayState::last_turn.
  virtual bool halts_at_turns() const { return false; }
};

}  // namespace pirukan
