/*
 * Turns a solution and a stage choice into driver script lines: each move's conversion keys come
 * before its drop, and a stage start selects quota mode, then the stage's menu group and number.
 */
#include "script.h"

#include "game/main_window.h"
#include "game/stage_menus.h"

namespace pirukan::solve {

std::vector<std::string> move_lines(const std::vector<Move>& moves) {
  std::vector<std::string> lines;
  for (const Move& m : moves) {
    for (int key : m.keys) lines.push_back("key " + vk::function_key_name(key));
    lines.push_back("drop " + std::to_string(m.column));
  }
  return lines;
}

std::vector<std::string> stage_start_lines(int stage, bool default_options) {
  std::vector<std::string> lines;
  if (default_options) {
    // 発生 last: choosing a set always applies the rule that offers ノルマ.
    lines = {"set F原子 1", "set タイムアタック 0", "set 発生 0"};
  }
  lines.push_back("menu ノルマ");
  // The group is found by tens: stage 23 uses stage_menu_names.at(2), and at() throws for a stage
  // past the list.
  lines.push_back(std::string("menu ") + stage_menu_names.at(stage / 10) + " " + std::to_string(stage));
  return lines;
}

}  // namespace pirukan::solve
