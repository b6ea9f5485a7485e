#pragma once
// The script commands. Each parser reads and checks all of a command's words
// first and returns the step that carries it out, so a malformed line never
// half-runs.
#include <functional>
#include <iosfwd>
#include <string>

#include "headless/script.h"
#include "headless/session.h"

namespace pirukan::sim {

using Step = std::function<void()>;
using Parser = Step (*)(Words&, Session&, std::ostream& out);

// nullptr for an unknown name.
Parser find_command(const std::string& name);

// Play: the main window's input and its timers (play_commands.cpp).
Step parse_menu(Words&, Session&, std::ostream&);
Step parse_key(Words&, Session&, std::ostream&);
Step parse_tick(Words&, Session&, std::ostream&);
Step parse_settle(Words&, Session&, std::ostream&);
Step parse_wait(Words&, Session&, std::ostream&);
Step parse_answer(Words&, Session&, std::ostream&);
Step parse_dump(Words&, Session&, std::ostream&);
// play-code CODE: the stage of a stage code, as the menu コードから遊ぶ plays
// it (a code refused shows its box and changes nothing).
Step parse_play_code(Words&, Session&, std::ostream&);
// new-puzzle GOAL LEVEL SEED: a puzzle made and started as 新しい問題 does
// (GOAL as pirukan-stagegen --goal takes it, or any); daily-puzzle
// YYYY-MM-DD: the puzzle of that day, as 今日の問題 (puzzle_commands.cpp).
Step parse_new_puzzle(Words&, Session&, std::ostream&);
Step parse_daily_puzzle(Words&, Session&, std::ostream&);
// Ticks Timer2 and Timer3 until the resolution has ended.
void settle_resolution(Session&, int line);

// A piece steered and dropped with the real keys (drop_commands.cpp).
Step parse_drop(Words&, Session&, std::ostream&);
Step parse_play(Words&, Session&, std::ostream&);

// Shared by the game's and the editor's commands: a key by name ("C",
// "Enter", "F5") or code, and the answers queued for the next boxes.
int key_code(Words&);
Step queue_answers(Words&, HeadlessWindowSystem&);

// Test set-ups written straight into the game state (setup_commands.cpp).
Step parse_column(Words&, Session&, std::ostream&);
Step parse_cell(Words&, Session&, std::ostream&);
Step parse_pieces(Words&, Session&, std::ostream&);
Step parse_state(Words&, Session&, std::ostream&);

// Controls of the windows (window_commands.cpp).
Step parse_set(Words&, Session&, std::ostream&);
Step parse_click(Words&, Session&, std::ostream&);
Step parse_type(Words&, Session&, std::ostream&);
Step parse_close(Words&, Session&, std::ostream&);

}  // namespace pirukan::sim
