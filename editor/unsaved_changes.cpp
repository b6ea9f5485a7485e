// What the window holds against what was last read or saved: undo and
// redo of the edits since, the marks that show unsaved changes, and a
// new empty stage.
#include "editor/editor_window.h"

namespace pirukan {

void ステージエディタ::begin(int stage, bool saved) {
  unchanged_ = this->stage();
  history_ = EditHistory(unchanged_);
  file_ = stage;
  saved_ = saved;
  mark_history();
}

void ステージエディタ::note_edit() {
  history_.record(stage());
  mark_history();
}

void ステージエディタ::mark_history() {
  menu_bar.at("元に戻す").enabled = history_.can_undo();
  menu_bar.at("やり直す").enabled = history_.can_redo();
}

void ステージエディタ::元に戻す_click() {
  if (!history_.can_undo()) return;
  show_stage(history_.undo());
  mark_history();
}

void ステージエディタ::やり直す_click() {
  if (!history_.can_redo()) return;
  show_stage(history_.redo());
  mark_history();
}

void ステージエディタ::新規_click() {
  if (modified() && ask({"新規", std::string(unsaved_changes) + "保存せずに新しいステージにしますか？",
                         Icon::exclamation, Buttons::yes_no, Answer::no}) != Answer::yes)
    return;
  show_stage(empty_stage());
  comment_text = stage_comment;
  begin(0, false);
}

std::string ステージエディタ::window_title() const { return (modified() ? "*" : "") + caption; }

}  // namespace pirukan
