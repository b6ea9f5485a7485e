/*
 * Maps a script command's name to its parser through a static table built on first use; the match
 * is exact.
 */
#include "headless/commands.h"

#include <map>

namespace pirukan::sim {

Parser find_command(const std::string& name) {
  static const std::map<std::string, Parser> table{
      {"set", parse_set},       {"menu", parse_menu},     {"key", parse_key},
      {"tick", parse_tick},     {"settle", parse_settle}, {"wait", parse_wait},
      {"column", parse_column}, {"cell", parse_cell},     {"pieces", parse_pieces},
      {"state", parse_state},   {"answer", parse_answer}, {"click", parse_click},
      {"type", parse_type},     {"close", parse_close},   {"dump", parse_dump},
      {"drop", parse_drop},     {"play", parse_play},     {"play-code", parse_play_code},
      {"new-puzzle", parse_new_puzzle}, {"daily-puzzle", parse_daily_puzzle},
  };
  // An unknown name gives nullptr, so the caller must check before calling the result.
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace pirukan::sim
