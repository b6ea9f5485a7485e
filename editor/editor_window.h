#pragma once
// The editor window ステージエディタ: a quota stage as 40 board labels on the
// game's beaker and 20 slots of the falling list, edited by clicks and
// letter keys, with the goal and the hint, read from and saved to the stage
// files the game plays. The window system draws the models and forwards the
// events below; it decides nothing.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/colours.h"
#include "board/goal_type.h"
#include "platform/controls/label.h"
#include "datafiles/stage_file.h"
#include "editor/comment_window.h"
#include "editor/edit_history.h"
#include "editor/stage_check.h"
#include "platform/controls/menu.h"
#include "platform/seam.h"

namespace pirukan {

class FigureStep;

inline constexpr const char* editor_title = "Pirukan用ステージエディタ";
inline constexpr int editor_label_count = columns * rows + most_falling_for_editor;
inline constexpr int first_slot = columns * rows;  // Label1(40) is slot 1
inline constexpr int no_selection = 99;
inline constexpr int longest_chain_goal = 20;
inline constexpr int first_own_stage = 31;
inline constexpr const char* new_stage_comment = "最短○手、ヒント：（ここにヒントを書いて下さい。）";
inline constexpr const char* incompatible_settings =
    "セーブデータに互換性がありません。Pirukanを一度起動してください。";
inline constexpr const char* course_not_completed = "ノルマモードを全てクリアしてから起動して下さい。";
inline constexpr const char* save_cancelled = "確認を取り消したので、保存しませんでした。";
inline constexpr const char* control_characters_replaced =
    "ヒントにあったタブや改行などの制御文字を空白にしました。";
inline constexpr const char* unsaved_changes = "保存していない変更があります。";
// The editor's help document; the window system finds it as a .html file.
inline constexpr const char* editor_help_file = "PirukanEditor.hlp";
inline constexpr const char* help_missing = "ヘルプが見つかりません。";
// What 図から問題を作る says when it cannot go on.
inline constexpr const char* figure_board_empty = "盤面に図がありません。分子ができあがった盤面を作ってから選んで下さい。";
inline constexpr const char* figure_no_molecule = "この図には分子がありません。分子ができあがった盤面を作ってから選んで下さい。";
inline constexpr const char* figure_other_molecule = "先に別の分子ができるか、分子がありません。";
inline constexpr const char* figure_nothing_built =
    "この図からは問題を作れませんでした。分子の原子のどれかを列の一番上に置くか、指令を変えてみて下さい。";

// The order a click steps a piece through; a click on the last, a diamond,
// at the end of its column or list removes it instead.
inline constexpr std::array<std::string_view, 9> atom_cycle{"H", "C", "O", "N", "S", "Cl", "F", "◆", "◇"};

// The stage a new editor window, and 新規, begin with.
StageRecord empty_stage();

// The editor draws with the game's schemes 0 to 4; any other scheme
// number leaves every atom black.
AtomColours editor_colours(int scheme);

class ステージエディタ {
 public:
  // check may be null: the clearability check is then not offered; figure
  // likewise for 図から問題を作る.
  ステージエディタ(WindowSystem& window_system, std::filesystem::path data_dir,
                   StageCheck* check = nullptr, FigureStep* figure = nullptr);
  ステージエディタ(const ステージエディタ&) = delete;
  ステージエディタ& operator=(const ステージエディタ&) = delete;

  // ---- events from the window system ----
  // The start-up check; false when it refused (its box has been shown and
  // the program ended): the window is then never shown.
  bool load();
  void activate();  // after start-up and when the comment window closes
  void close_request();
  void click(int index);  // Label1(index)
  void key_down(int key);  // virtual key code; only letters mean something

  // ---- controls ----
  static constexpr Rect client_area{0, 0, 7380, 6975};
  static constexpr Rect ビーカー{0, 0, 4965, 6975};
  static constexpr Rgb background = window_grey;
  std::string caption = "Zarumeta～Kesupora～　ステージエディタ";
  bool visible = false;
  bool enabled = true;
  std::array<Label, editor_label_count> Label1;
  MenuItem menu_bar;
  編集コメント comment_window;

  // ---- the stage and the editing state ----
  std::array<int, columns + 1> next_free_row{0, 1, 1, 1, 1, 1};  // [1..5]
  int falling_count = 0;
  GoalType goal_type = GoalType::clear;
  int goal_target = 0;
  std::string stage_comment = new_stage_comment;
  std::string comment_text = new_stage_comment;  // handed over by the comment window
  int selected_cell = no_selection;
  int colour_scheme = 0;
  AtomColours atom_colours = editor_colours(0);

  // The stage in the window as the stage file holds it.
  StageRecord stage() const;
  // Whether it differs from the stage as last read, saved or begun: an
  // edit undone again is no change.
  bool modified() const { return stage() != unchanged_; }
  // The caption, marked while there are unsaved changes.
  std::string window_title() const;
  // The window's status line: the goal, which the menu shows only as a
  // check mark, and what is saved and what is not.
  std::string status_line() const;

  // ---- menu commands ----
  void データ読み込み(int stage);
  void データ書き込み(int stage);
  void 全消し_click();
  void 連鎖_click(int n);
  void コメント編集_click();
  void 解けるか確認_click();
  void 図から問題を作る_click();
  void 新規_click();
  void 元に戻す_click();
  void やり直す_click();
  void ヘルプ_click();

 private:
  void build_menus();
  void click_cell(int index);
  void click_slot(int index);
  // A click at place 1.. of a column or the list holding `count` pieces:
  // past its end it selects nothing, just past it adds H, on a diamond on
  // top it removes it, else it steps the piece on. Returns the new count.
  int click_stack(int index, int place, int count);
  // Steps a piece on to the next symbol of the cycle; a text outside the
  // cycle is left alone.
  void cycle(int index);
  void set_label(int index, std::string_view symbol);
  void show_stage(const StageRecord& r);
  void mark_goal();
  // The stage read, saved or begun becomes the one unchanged, with an
  // undo history of its own; `stage` names its file, 0 for none.
  void begin(int stage, bool saved);
  // After every event that may have changed the stage: a step to undo.
  void note_edit();
  void mark_history();
  // Whether a slot holds a stage other than this one, which a save there
  // would lose.
  bool holds_another_stage(int stage) const;
  // A box that carries the editor's title unless it has its own.
  Answer ask(MessageBox box);

  WindowSystem& window_system_;
  std::filesystem::path data_dir_;
  StageCheck* check_;
  FigureStep* figure_;
  StageRecord unchanged_;
  EditHistory history_{unchanged_};
  // The stage file the window's stage was last read from or saved to (0:
  // none), and whether by a save; the status line names it while nothing
  // has changed, and a save there asks nothing more.
  int file_ = 0;
  bool saved_ = false;
};

}  // namespace pirukan
