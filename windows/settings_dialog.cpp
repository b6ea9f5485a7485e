/*
 * Holds the game's options as controls: six option boxes, five generation sets and one box per
 * molecule kind. set and select are the only paths that change a value and run its handler. Both
 * tell game_ afterwards, when one is attached. Choosing a set rewrites every molecule box under
 * applying_preset. Without that flag, each box change would switch the selection to カスタム. The
 * quota permission is recomputed whenever the generation set, fluorine or time match changes.
 */
#include "windows/settings_dialog.h"

#include "datafiles/settings_file.h"

#include <cstdlib>
#include <vector>


namespace pirukan {
namespace {
// The molecule boxes stand in four columns, top to bottom.
constexpr std::array<std::array<int, 14>, 4> box_columns{{
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 37, 23, 9, 11},
    {12, 13, 14, 15, 16, 17, 18, 19, 20, 40, 22, 24, 21, 41},
    {49, 25, 26, 27, 28, 29, 47, 30, 31, 32, 33, 34, 35, 36},
    {50, 43, 42, 44, 45, 46, 38, 39, 48, -1, -1, -1, -1, -1},
}};
// These are indexed by column, like box_columns: the left edge and width of every box in that
// column.
constexpr std::array<int, 4> box_column_left{240, 1560, 3000, 4560};
constexpr std::array<int, 4> box_column_width{1260, 1380, 1500, 1515};

// The kinds of the preset sets 0..2, as ranges; set 3 ("３つ以上") is the
// kinds of three atoms or more, set 4 ("カスタム") has none.
struct Span {
  int first, last;
};
const std::array<std::vector<Span>, 3> preset_sets{{
    {{0, 50}},
    {{0, 5}, {9, 9}, {11, 14}, {16, 23}, {25, 25}, {27, 27}, {29, 29}, {31, 31}, {33, 38},
     {41, 46}, {48, 48}},
    {{0, 4}, {10, 10}, {12, 17}, {25, 26}, {37, 37}, {46, 46}},
}};
constexpr int three_or_more_set = 3;

// set must be 0 to 3, because preset_sets has three entries. 発生_click returns before calling this
// for カスタム (4). Spans are inclusive: kind 9 is in set 1 through {9, 9}, and kind 10 is not.
bool in_set(int set, int kind) {
  if (set == three_or_more_set) return molecule_catalogue[kind].cells >= 3;
  for (Span s : preset_sets[set])
    if (kind >= s.first && kind <= s.last) return true;
  return false;
}

// Captions written with 弗 (kanji) or フッ (katakana).
struct Spelling {
  int kind;
  const char* kanji;
  const char* katakana;
};
constexpr std::array<Spelling, 6> fluorine_names{{{kind::弗素, "弗素", "フッ素"},
                                                  {kind::弗化水素, "弗化水素", "フッ化水素"},
                                                  {kind::弗化塩素, "弗化塩素", "フッ化塩素"},
                                                  {kind::弗化シアン, "弗化シアン", "フッ化シアン"},
                                                  {kind::酸化弗素, "弗化酸素", "フッ化酸素"},
                                                  {kind::次亜弗素酸, "次亜弗素酸", "次亜フッ素酸"}}};
}  // namespace

// The members get their starting values directly, so no handler runs here. game_ is not attached
// yet in any case.
設定::設定()
    : ダイヤモンド{"ダイヤモンドは永遠の輝き", 1, true, {3720, 0, 2295, 240}},
      タイムアタック{"タイムマッチ", 0, true, {3720, 240, 2295, 240}},
      指令モード{"指令モード", 0, true, {3720, 480, 2295, 240}},
      F原子{"弗素原子を落とす", 1, true, {3720, 720, 2295, 240}},
      フッ素{"弗素を漢字表記", 1, true, {3720, 960, 2295, 240}},
      勉強モード{"勉強モード", 0, true, {3720, 1200, 2295, 240}},
      発生{{{"全て", {240, 1560, 795, 255}},
            {"安定するもの", {1080, 1560, 1395, 255}},
            {"中学生用", {2520, 1560, 1155, 255}},
            {"３つ以上", {3720, 1560, 1035, 255}},
            {"カスタム", {4800, 1560, 1095, 255}}}},
      OKButton(command_button("OK", {4680, 6120, 1215, 375})) {
  ラベル.text = "設定";
  ラベル.place = {360, 120, 1695, 975};
  ラベル.font = {"MS UI Gothic", 36};
  OKButton.on_click = [this] { close(); };
  // Every molecule box starts checked, with the catalogue's initial name as its caption.
  for (int k = 0; k <= last_molecule_kind; ++k) {
    Check1[k].caption = molecule_catalogue[k].initial_name;
    Check1[k].value = 1;
  }
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 14; ++r)
      if (int k = box_columns[c][r]; k >= 0)
        Check1[k].place = {box_column_left[c], 2040 + 360 * r, box_column_width[c], 255};
}

std::array<std::pair<const char*, CheckBox*>, 6> 設定::option_boxes() {
  return {{{"ダイヤモンド", &ダイヤモンド},
           {"タイムアタック", &タイムアタック},
           {"指令モード", &指令モード},
           {"F原子", &F原子},
           {"フッ素", &フッ素},
           {"勉強モード", &勉強モード}}};
}

// A file without a kanji value gets katakana (0), and a missing study mode leaves the box as it
// is. Custom molecules are applied after the set, so a box that differs from the preset switches
// the selection to カスタム through Check1_click.
void 設定::apply(const SettingsRecord& r) {
  // The handlers run as for a player, so the order is behaviour.
  set(ダイヤモンド, r.diamond);
  set(タイムアタック, r.time_match);
  set(指令モード, r.command_mode);
  set(F原子, r.fluorine_atoms);
  set(フッ素, r.kanji.value_or(0));
  select(r.generation_set);
  // Older files stop at kind 45: the later kinds keep what the set gave them.
  for (std::size_t k = 0; k < r.custom_molecules.size(); ++k) z(int(k), r.custom_molecules[k]);
  if (r.study_mode) set(勉強モード, *r.study_mode);
}

KindSwitches 設定::kinds() const {
  KindSwitches k;
  for (int kind = 0; kind < molecule_kind_count; ++kind) k.enable(kind, enabled(kind));
  k.choose_stable_set(stable_set_chosen());
  return k;
}

// The tag holds the number as text, "0" to "4", so atoi gives it back.
int 設定::generation_set() const { return std::atoi(発生_tag.c_str()); }

bool 設定::quota_menu_rule() const {
  return F原子.value == 1 && 発生_selected == 0 && タイムアタック.value == 0;
}

// An unchanged value returns at once, so neither the handler nor options_changed runs. The handler
// is chosen by the box's address, and any box inside Check1 counts as a molecule box.
void 設定::set(CheckBox& box, int value) {
  if (box.value == value) return;
  box.value = value;
  if (&box == &ダイヤモンド) ダイヤモンド_click();
  else if (&box == &タイムアタック) タイムアタック_click();
  else if (&box == &指令モード) 指令モード_click();
  else if (&box == &F原子) F原子_click();
  else if (&box == &フッ素) フッ素_click();
  else if (&box >= Check1.data() && &box < Check1.data() + Check1.size()) Check1_click();
  // 勉強モード has no handler: the resolution reads it when it runs.
  if (game_) game_->options_changed();
}

// The same index still runs 発生_click. That is how a preset is re-applied to boxes edited since.
void 設定::select(int k) {
  発生_selected = k;
  発生_click(k);
  if (game_) game_->options_changed();
}

void 設定::click_option(int k) {
  if (k != 発生_selected) select(k);
}

// The first allow_quota ignores time match. For presets, apply_quota_menu_rule then replaces it
// with the full rule. カスタム returns before that and keeps the first value.
void 設定::発生_click(int k) {
  発生_tag = std::to_string(k);
  if (game_) game_->allow_quota(F原子.value == 1 && 発生_selected == 0);
  Check1[kind::クロラミン類].caption = k == 1 ? "塩化窒素" : "クロラミン類";
  if (k == 4) return;  // カスタム keeps the boxes as they are
  applying_preset = true;
  // applying_preset stops each changed box's Check1_click from selecting カスタム halfway through the
  // loop.
  for (int i = 0; i <= last_molecule_kind; ++i) z(i, in_set(k, i) ? 1 : 0);
  apply_quota_menu_rule();
  applying_preset = false;
}

void 設定::Check1_click() {
  if (!applying_preset) select(4);
}

// Only the enabled state changes here; the values of the fluorine boxes stay as they were.
void 設定::F原子_click() {
  for (int k = 0; k <= last_molecule_kind; ++k)
    if (molecule_catalogue[k].fluorine) Check1[k].enabled = F原子.value == 1;
  apply_quota_menu_rule();
}

void 設定::タイムアタック_click() {
  if (game_) game_->flip_time_display(タイムアタック.value == 1);
  apply_quota_menu_rule();
}

// The quota permission follows 指令モード alone here, not quota_menu_rule.
void 設定::指令モード_click() {
  if (game_) game_->show_goal_display(指令モード.value == 1);
  if (game_) game_->allow_quota(指令モード.value == 1);
}

void 設定::フッ素_click() {
  const bool kanji = フッ素.value == 1;
  フッ素.caption = kanji ? "弗素を漢字表記" : "フッ素を漢字表記";
  F原子.caption = kanji ? "弗素原子を落とす" : "フッ素原子を落とす";
  // Only the six kinds in fluorine_names change caption; the other boxes keep theirs.
  for (const Spelling& s : fluorine_names) Check1[s.kind].caption = kanji ? s.kanji : s.katakana;
}

void 設定::ダイヤモンド_click() {
  if (game_) game_->set_sparkle(ダイヤモンド.value == 1);
}

void 設定::apply_quota_menu_rule() { if (game_) game_->allow_quota(quota_menu_rule()); }

// This goes through set, so the sparkle handler and options_changed run only when the menu changed
// the state.
void 設定::activate() {
  // The menu item 輝く switches the same state while the dialog is away.
  if (game_) set(ダイヤモンド, game_->sparkling() ? 1 : 0);
}

void 設定::close() {
  if (game_) game_->dialog_closed();
  visible = false;
}

}  // namespace pirukan
