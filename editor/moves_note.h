#pragma once
// The fewest moves the check found, written into the hint. A hint begins
// with "最短○手" in a new stage, with a number once the check has filled
// it in, or is empty; the check offers to bring each up to date and leaves
// any other hint as the author wrote it.
#include <optional>
#include <string>

namespace pirukan {

struct MovesNote {
  std::string question;  // what the check asks before it writes
  std::string comment;   // the hint after it has written
};

// nullopt when the hint has no place for the number, or already holds it.
std::optional<MovesNote> moves_note(const std::string& comment, int moves);

}  // namespace pirukan
