/*
 * The stage editor window. The constructor places the labels (beaker cells first, then
 * falling-list slots), wires the comment window, builds the menus and calls begin(0, false). load
 * reads the settings and either ends the program or shows the window in the saved colour scheme. A
 * comment typed in the comment window reaches stage_comment only through comment_text, which
 * activate copies over before noting an edit.
 */
#include "editor/editor_window.h"
#include "platform/controls/beaker_places.h"

#include "datafiles/field_reader.h"
#include "datafiles/settings_file.h"

namespace pirukan {
namespace {
constexpr int label_width = 615, label_height = 735;
constexpr int highest_editor_scheme = 4;

// Slots go in columns of eight, 720 apart: slot 1 is at (5160, 600), slot 9 at (5880, 600), and
// slot 20 in the third column's fourth place at (6600, 2760).
Rect slot_place(int k) {
  return {5160 + 720 * ((k - 1) / 8), 600 + 720 * ((k - 1) % 8), label_width, label_height};
}

// 7 gives "&7" and 35 gives "3&5".
std::string digit_caption(int n) {
  // "&1" .. "&9" for 1..9; a two-digit number has its last digit as access key.
  const std::string s = std::to_string(n);
  return s.size() == 1 ? "&" + s : s.substr(0, 1) + "&" + s.substr(1);
}
}  // namespace

// All heights 1, no falling list, so the drop text is only the "落ちる物：" prefix, and the goal is
// clear.
StageRecord empty_stage() {
  StageRecord r;
  r.stage_comment = new_stage_comment;
  r.goal_type = GoalType::clear;
  r.stage_drop_text = drop_text_for(r.falling_list);
  return r;
}

AtomColours editor_colours(int scheme) {
  // A scheme outside 0..highest_editor_scheme falls back to default-constructed colours.
  if (scheme < 0 || scheme > highest_editor_scheme) return AtomColours{};
  return colour_schemes[scheme].colours;
}

ステージエディタ::ステージエディタ(WindowSystem& window_system, std::filesystem::path data_dir,
                                   StageCheck* check, FigureStep* figure)
    : window_system_(window_system), data_dir_(std::move(data_dir)), check_(check), figure_(figure) {
  for (int i = 0; i < editor_label_count; ++i) {
    Label& l = Label1[i];
    l.font = {"ＭＳ Ｐゴシック", 36};
    l.align = Align::centre;
    l.place = i < first_slot ? beaker_cell_place(cell_x(i), cell_y(i)) : slot_place(i - first_slot + 1);
  }
  // Edits are only kept in comment_text here; they become the stage's comment when the editor
  // window is activated again.
  comment_window.on_change = [this](const std::string& text) { comment_text = text; };
  // Closing the comment window enables the editor again, and activate takes over the comment and
  // notes the edit.
  comment_window.on_close = [this] {
    enabled = true;
    activate();
  };
  build_menus();
  begin(0, false);
}

void ステージエディタ::build_menus() {
  MenuItem file = menu_item("ファイル", "ファイル(&F)");
  file.add(menu_item("新規", "新規(&N)", "Ctrl+N")).on_click = [this] { 新規_click(); };
  MenuItem& read = file.add(menu_item("読込", "読込(&L)"));
  static constexpr const char* ranges[] = {"1～9(&0)", "10～19(&1)", "20～29(&2)", "30～39(&3)"};
  for (int tens = 0; tens < 4; ++tens) {
    MenuItem& range = read.add(menu_item("あ", ranges[tens], "", tens));
    const std::string name = "読む" + std::to_string(tens);
    // Stages run from max(tens*10, first_stage) to the lesser of tens*10+9 and last_stage: 1..9
    // for the first range, 30..39 for the last.
    for (int n = std::max(tens * 10, first_stage); n <= tens * 10 + 9 && n <= last_stage; ++n)
      range.add(menu_item(name, digit_caption(n), "", n)).on_click = [this, n] { データ読み込み(n); };
  }
  MenuItem& save = file.add(menu_item("保", "保存(&S)"));
  // Only stages from first_own_stage can be saved; the shortcut is Shift+F of n-30, so stage 35
  // gets Shift+F5.
  for (int n = first_own_stage; n <= last_stage; ++n)
    save.add(menu_item("保存", digit_caption(n), "Shift+F" + std::to_string(n - 30), n)).on_click =
        [this, n] { データ書き込み(n); };
  MenuItem separator = menu_separator();
  separator.name = "区切り";
  file.add(std::move(separator));
  file.add(menu_item("終了", "終了(&Q)")).on_click = [this] { close_request(); };

  MenuItem edit = menu_item("編集", "編集(&E)");
  edit.add(menu_item("元に戻す", "元に戻す(&U)", "Ctrl+Z")).on_click = [this] { 元に戻す_click(); };
  edit.add(menu_item("やり直す", "やり直す(&R)", "Ctrl+Y")).on_click = [this] { やり直す_click(); };
  edit.add(menu_separator());
  edit.add(menu_item("コメント編集", "コメント(&C)...")).on_click = [this] { コメント編集_click(); };
  MenuItem& order = edit.add(menu_item("命", "指令(&O)"));
  MenuItem& clear = order.add(menu_item("全消し", "全消し(&A)"));
  clear.checkable = true;
  clear.on_click = [this] { 全消し_click(); };
  MenuItem& chains = order.add(menu_item("連", "連鎖(&C)"));
  // Single-digit chain counts get an access key; 10 and above do not.
  for (int n = 1; n <= longest_chain_goal; ++n) {
    MenuItem& item = chains.add(
        menu_item("連鎖", (n < 10 ? "&" + std::to_string(n) : std::to_string(n)) + "連鎖", "", n));
    item.checkable = true;
    item.on_click = [this, n] { 連鎖_click(n); };
  }
  MenuItem& verify = edit.add(menu_item("解けるか確認", "解けるか確認(&V)"));
  // The check and the figure items are disabled when the constructor was given no checker or
  // figure step.
  verify.enabled = check_ != nullptr;
  verify.on_click = [this] { 解けるか確認_click(); };
  MenuItem& from_figure = edit.add(menu_item("図から問題を作る", "図から問題を作る(&M)..."));
  from_figure.enabled = figure_ != nullptr;
  from_figure.on_click = [this] { 図から問題を作る_click(); };

  MenuItem help = menu_item("", "ヘルプ(&H)");
  help.add(menu_item("ヘルプ", "エディタのヘルプ(&H)...", "Ctrl+H")).on_click = [this] { ヘルプ_click(); };

  menu_bar.add(std::move(file));
  menu_bar.add(std::move(edit));
  menu_bar.add(std::move(help));
  mark_goal();
}

// A settings file that cannot be read, or one that refuses the editor, ends the program and
// returns false before the window is shown.
bool ステージエディタ::load() {
  EditorStart start;
  try {
    FieldReader in = FieldReader::open(data_dir_ / settings_file_name);
    start = read_editor_start(in);
  } catch (const DataFileError& e) {
    ask({"", e.what(), Icon::exclamation});
    window_system_.end_program();
    return false;
  }
  // Incompatible settings are reported before an uncompleted course, so only the first refusal
  // that applies is shown.
  const char* refusal = !start.compatible         ? incompatible_settings
                        : !start.course_completed ? course_not_completed
                                                  : nullptr;
  if (refusal) {
    ask({"", refusal, Icon::exclamation});
    window_system_.end_program();
    return false;
  }
  colour_scheme = start.colour_scheme;
  atom_colours = editor_colours(colour_scheme);
  visible = true;
  activate();
  return true;
}

// Takes over the comment window's last text, then notes the result as an edit.
void ステージエディタ::activate() {
  stage_comment = comment_text;
  note_edit();
}

void ステージエディタ::close_request() {
  // With unsaved changes the question says so, and its default stays.
  const MessageBox question =
      modified() ? MessageBox{"終了します", std::string(unsaved_changes) + "保存せずに終了しますか？",
                              Icon::exclamation, Buttons::yes_no, Answer::no}
                 : MessageBox{"終了します", "終了してもよろしいですか？", Icon::question, Buttons::yes_no,
                              Answer::yes};
  if (ask(question) == Answer::yes) window_system_.end_program();
}

void ステージエディタ::ヘルプ_click() {
  if (!window_system_.open_help(editor_help_file)) ask({"ヘルプ", help_missing, Icon::exclamation});
}

// A box with no title gets the editor's title.
Answer ステージエディタ::ask(MessageBox box) {
  if (box.title.empty()) box.title = editor_title;
  return window_system_.ask(box);
}

}  // namespace pirukan
