// The stage as a whole: reading and saving it, its goal and its hint.
#include "datafiles/field_reader.h"
#include "datafiles/storable_text.h"
#include "editor/editor_window.h"
#include "editor/moves_note.h"

namespace pirukan {

StageRecord ステージエディタ::stage() const {
  StageRecord r;
  r.stage_comment = stage_comment;
  for (int x = 1; x <= columns; ++x) r.next_free_row[x - 1] = next_free_row[x];
  for (int i = 0; i < first_slot; ++i) r.board[i] = Label1[i].text;
  r.goal_type = goal_type;
  r.goal_target = goal_target;
  for (int k = 1; k <= falling_count; ++k) r.falling_list.push_back(Label1[first_slot + k - 1].text);
  r.stage_drop_text = drop_text_for(r.falling_list);
  return r;
}

void ステージエディタ::show_stage(const StageRecord& r) {
  for (int i = 0; i < first_slot; ++i) set_label(i, r.board[i]);
  for (int k = 1; k <= most_falling_for_editor; ++k)
    set_label(first_slot + k - 1, k <= r.falling_count() ? r.falling_list[k - 1] : "");
  for (int x = 1; x <= columns; ++x) next_free_row[x] = r.next_free_row[x - 1];
  falling_count = r.falling_count();
  goal_type = r.goal_type;
  goal_target = r.goal_target;
  stage_comment = r.stage_comment;
  // A kept selection would let a letter key write into a cell that is
  // empty in the new stage, behind the back of the column heights.
  selected_cell = no_selection;
  mark_goal();
}

void ステージエディタ::データ読み込み(int n) {
  const std::string stage_n = "ステージ" + std::to_string(n);
  const MessageBox question =
      modified() ? MessageBox{"読み込み", std::string(unsaved_changes) + "保存せずに" + stage_n + "を読み込みますか？",
                              Icon::exclamation, Buttons::yes_no, Answer::no}
                 : MessageBox{"読み込み", stage_n + "を読み込みます。よろしいですか？", Icon::question,
                              Buttons::yes_no, Answer::yes};
  if (ask(question) != Answer::yes) return;
  StageRecord r;
  try {
    r = read_stage_for_editor(data_dir_, n);
  } catch (const DataFileError& e) {
    // The stage in the window stays as it was.
    ask({"読み込み", e.what(), Icon::exclamation});
    return;
  }
  // The comment box takes no control character, and a hint that held one
  // could never be typed on.
  const bool replaced = replace_control_characters(r.stage_comment);
  show_stage(r);
  begin(n, false);
  if (replaced) ask({"読み込み", control_characters_replaced, Icon::information});
}

bool ステージエディタ::holds_another_stage(int n) const {
  if (n == file_ || !std::filesystem::exists(stage_file_path(data_dir_, n))) return false;
  try {
    return read_stage_for_editor(data_dir_, n) != stage();
  } catch (const DataFileError&) {
    return true;  // unreadable, but still somebody's file
  }
}

void ステージエディタ::データ書き込み(int n) {
  // The shipped bonus stages live in the slots too: one the window did not
  // come from is not replaced without a word.
  const std::string stage_n = "ステージ" + std::to_string(n);
  const MessageBox question =
      holds_another_stage(n)
          ? MessageBox{"保存", stage_n + "には別のステージがあります。上書きしますか？", Icon::exclamation,
                       Buttons::yes_no, Answer::no}
          : MessageBox{"保存", stage_n + "に保存します。よろしいですか？", Icon::question, Buttons::yes_no,
                       Answer::yes};
  if (ask(question) != Answer::yes) return;
  const StageRecord r = stage();
  if (check_) {
    const StageVerdict v = check_->check(r);
    if (v.kind == StageVerdict::Kind::cancelled) {
      ask({"保存", save_cancelled, Icon::information});
      return;
    }
    if (v.kind == StageVerdict::Kind::not_clearable &&
        ask({"保存", "このステージはクリアできません。保存しますか？", Icon::question, Buttons::yes_no,
             Answer::yes}) != Answer::yes)
      return;
  }
  try {
    write_stage(data_dir_, n, r);
    // What was undone before stays to be redone: the history goes on.
    unchanged_ = r;
    file_ = n;
    saved_ = true;
  } catch (const DataFileError& e) {
    // The old file is whole (the write goes through a temporary file) and
    // the stage stays in the window for another try.
    ask({"保存", std::string("保存できませんでした。\n") + e.what(), Icon::exclamation});
  }
}

void ステージエディタ::mark_goal() {
  menu_bar.at("全消し").checked = goal_type == GoalType::clear;
  for (int n = 1; n <= longest_chain_goal; ++n)
    menu_bar.at("連鎖", n).checked = goal_type == GoalType::chain && goal_target == n;
}

void ステージエディタ::全消し_click() {
  goal_target = 0;
  goal_type = GoalType::clear;
  mark_goal();
  note_edit();
}

void ステージエディタ::連鎖_click(int n) {
  goal_target = n;
  goal_type = GoalType::chain;
  mark_goal();
  note_edit();
}

void ステージエディタ::コメント編集_click() {
  enabled = false;
  comment_window.Text1.text = stage_comment;
  comment_text = stage_comment;
  comment_window.visible = true;
}

void ステージエディタ::解けるか確認_click() {
  if (!check_) return;
  const StageVerdict v = check_->check(stage());
  switch (v.kind) {
    case StageVerdict::Kind::cancelled: return;
    case StageVerdict::Kind::not_clearable:
      ask({"", "このステージはクリアできません。", Icon::information});
      return;
    case StageVerdict::Kind::undecided:
      ask({"", "クリアできるか分かりませんでした。\n" + v.reason, Icon::exclamation});
      return;
    case StageVerdict::Kind::clearable: break;
  }
  const std::string verdict = "最短" + std::to_string(v.moves) + "手でクリアできます。";
  const std::optional<MovesNote> note = moves_note(stage_comment, v.moves);
  if (!note) {
    ask({"", verdict, Icon::information});
    return;
  }
  if (ask({"", verdict + "\n" + note->question, Icon::question, Buttons::yes_no, Answer::yes}) != Answer::yes)
    return;
  stage_comment = note->comment;
  comment_text = stage_comment;
  note_edit();
}

}  // namespace pirukan
