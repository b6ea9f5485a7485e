#pragma once
// The boxes that end a try at a stage: its goal met, and the game over. A
// tool that plays the core without windows knows the outcome by them.
namespace pirukan {

inline constexpr const char* stage_cleared_message = "ノルマ達成！クリア！！";
inline constexpr const char* game_over_message = "ゲームオーバー";

}  // namespace pirukan
