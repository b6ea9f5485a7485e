// The editor's script commands. Its windows take no input while they are
// hidden or disabled, as on screen.
#include <map>
#include <ostream>

#include "headless/editor_session.h"

namespace pirukan::sim {
namespace {
// These are the only two window names the scripts accept; any other fails the line while it is
// parsed.
constexpr const char* editor_window = "ステージエディタ";
constexpr const char* comment_window = "編集コメント";

std::string window_name(Words& w) {
  const std::string name = w.word("window");
  if (name != editor_window && name != comment_window) w.fail("no window \"" + name + "\"");
  return name;
}

// Only Label1 of the editor window can be clicked, and its index is checked against
// 0..editor_label_count-1 before any step runs.
Step parse_click(Words& w, EditorSession& s, std::ostream&) {
  const std::string window = window_name(w);
  const std::string control = w.word("control");
  if (window != editor_window || control != "Label1")
    w.fail("no control \"" + control + "\" to click");
  const int index = int(w.number("label", 0, editor_label_count - 1));
  return [&e = s.editor, index] {
    // While the editor is disabled, a click is dropped without a message, as on screen.
    if (e.enabled) e.click(index);
  };
}

Step parse_key(Words& w, EditorSession& s, std::ostream&) {
  const int code = key_code(w);
  return [&e = s.editor, code] {
    if (e.enabled) e.key_down(code);
  };
}

// The index is optional and limited to 0..99. When it is absent, -1 goes to find and click
// unchanged. An empty name or an item the menu bar cannot find fails at parse time.
Step parse_menu(Words& w, EditorSession& s, std::ostream&) {
  const std::string name = w.word("menu item");
  const auto index = w.optional_number("menu index", 0, 99);
  const int i = int(index.value_or(-1));
  if (name.empty() || !s.editor.menu_bar.find(name, i))
    w.fail("no menu item \"" + name + (index ? " " + std::to_string(i) : "") + "\"");
  return [&e = s.editor, name, i] {
    if (e.enabled) e.menu_bar.click(name, i);
  };
}

// Text can only be typed into Text1 of the comment window, and typing is ignored while that window
// is hidden.
Step parse_type(Words& w, EditorSession& s, std::ostream&) {
  const std::string window = window_name(w);
  const std::string control = w.word("control");
  if (window != comment_window || control != "Text1")
    w.fail("no control \"" + control + "\" to type into");
  const std::string keys = w.word("text");
  return [&c = s.editor.comment_window, keys] {
    if (c.visible) c.type(keys);
  };
}

// The name has already been checked, so any name but the comment window means the editor window.
Step parse_close(Words& w, EditorSession& s, std::ostream&) {
  if (window_name(w) == comment_window)
    return [&c = s.editor.comment_window] {
      if (c.visible) c.close_request();
    };
  return [&e = s.editor] {
    if (e.enabled) e.close_request();
  };
}

Step parse_answer(Words& w, EditorSession& s, std::ostream&) { return queue_answers(w, s.ws); }

// The step keeps references to the session and the stream, so both must outlive the step. endl
// flushes each dump line as it is written.
Step parse_dump(Words&, EditorSession& s, std::ostream& out) {
  return [&s, &out] { out << editor_dump_line(s) << std::endl; };
}
}  // namespace

// Holds only the editor's commands; any other name, even one the game knows, gives nullptr.
EditorParser find_editor_command(const std::string& name) {
  static const std::map<std::string, EditorParser> table{
      {"click", parse_click}, {"key", parse_key},       {"menu", parse_menu}, {"type", parse_type},
      {"close", parse_close}, {"answer", parse_answer}, {"dump", parse_dump},
  };
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

}  // namespace pirukan::sim
