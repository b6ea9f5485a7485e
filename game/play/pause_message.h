#pragma once
// What the message line says while the game waits: paused with P, or held
// because another program has the keyboard.
namespace pirukan {

inline constexpr const char* pause_message = "Pause中！";

}  // namespace pirukan
