#pragma once
// The desktop's system-information program, for the about box.

namespace pirukan::qt {

// Starts the first of a few well-known system-information programs found on
// PATH, detached from the game; false when none is installed or it would
// not start.
bool start_system_information();

}  // namespace pirukan::qt
