/*
 * Writes the stage editor as one line of JSON. It holds each label's text and colour, the column
 * heights, the stage fields and menus, and the comment window's state. Pending boxes come last.
 */
#include <cstdio>

#include "headless/editor_session.h"
#include "headless/json.h"
#include "headless/window_json.h"

namespace pirukan::sim {
namespace {
// Writes each channel as two uppercase hex digits: red 255, green 128 and blue 0 give "#FF8000".
// The 8 bytes hold the hash, six digits and the terminator.
std::string hex_colour(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.red, c.green, c.blue);
  return text;
}
}  // namespace

std::string editor_dump_line(EditorSession& s) {
  const ステージエディタ& e = s.editor;
  JsonList labels = json_array(), colours = json_array(), rows = json_array();
  // labels and label_colours are filled in the same pass, so entry i of each belongs to the same
  // label.
  for (const Label& l : e.Label1) {
    labels.add(json_string(l.text));
    colours.add(json_string(hex_colour(l.colour)));
  }
  // Reads columns 1..columns and skips slot 0, giving one height per column.
  for (int x = 1; x <= columns; ++x) rows.add(std::to_string(e.next_free_row[x]));
  const auto n = [](int v) { return std::to_string(v); };
  return json_object()
      .add("labels", labels.str())
      .add("label_colours", colours.str())
      .add("next_free_row", rows.str())
      .add("falling_count", n(e.falling_count))
      .add("goal_type", n(int(e.goal_type)))
      .add("goal_target", n(e.goal_target))
      .add("stage_comment", json_string(e.stage_comment))
      .add("comment_text", json_string(e.comment_text))
      .add("selected_cell", n(e.selected_cell))
      .add("colour_scheme", n(e.colour_scheme))
      .add("menus", menus_json(e.menu_bar))
      .add("editor_enabled", json_bool(e.enabled))
      .add("comment_window", json_object()
                                 .add("visible", json_bool(e.comment_window.visible))
                                 .add("text", json_string(e.comment_window.Text1.text))
                                 .str())
      .add("modified", json_bool(e.modified()))
      .add("ended", json_bool(s.ended()))
      .add("boxes", boxes_json(s.ws))
      .str();
}

}  // namespace pirukan::sim
