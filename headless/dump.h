#pragma once
// The `dump` command: the game state as one line of JSON.
#include <string>

#include "headless/session.h"

namespace pirukan::sim {

// Also empties the lists of boxes, sounds and help requests since the last dump.
std::string dump_line(Session& s);

}  // namespace pirukan::sim
