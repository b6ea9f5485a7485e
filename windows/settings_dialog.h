#pragma once
// The settings dialog 設定: its controls are the game's options while the
// program runs; every other window reads them from here when it needs them.
// A change, whether a click or code makes it, goes through set() or select()
// so that the control's handler runs exactly as for a click.
#include <array>
#include <string>
#include <utility>

#include "molecules/search.h"
#include "windows/game_operations.h"
#include "molecules/catalogue.h"
#include "platform/controls/check_box.h"
#include "platform/controls/label.h"

namespace pirukan {

struct SettingsRecord;

class 設定 {
 public:
  設定();
  設定(const 設定&) = delete;
  設定& operator=(const 設定&) = delete;

  // The main window whose caption, labels, timers and menu items the
  // options drive; it introduces itself when it is created. Without one
  // (a tool's options) the options change nothing else.
  void attach(GameOperations& game) { game_ = &game; }

  // ---- controls ----
  static constexpr Rect client_area{0, 0, 6135, 7230};
  std::string caption = "設定";
  Label ラベル;
  CheckBox ダイヤモンド, タイムアタック, 指令モード, F原子, フッ素, 勉強モード;
  std::array<OptionButton, 5> 発生;
  int 発生_selected = 0;
  std::string 発生_tag = "0";  // generation_set, as the tag of 発生(0) holds it
  std::array<CheckBox, molecule_kind_count> Check1;
  CommandButton OKButton;
  bool visible = false;
  bool window_enabled = true;

  // The six option boxes by name, in their column from the top.
  std::array<std::pair<const char*, CheckBox*>, 6> option_boxes();

  // ---- changes and events ----
  // A new value runs the box's handler; the same value changes nothing.
  void set(CheckBox& box, int value);
  // Selecting an option from code always runs the handler, also when it is
  // selected; a click runs it only when the option becomes selected.
  void select(int k);
  void click_option(int k);
  void z(int index, int value) { set(Check1[index], value); }  // one molecule box
  void activate();  // shown or brought to the front
  void close();     // OKButton and the close request: back to the main window

  // ---- what the other windows read ----
  bool enabled(int kind) const { return Check1[kind].value == 1; }
  bool stable_set_chosen() const { return 発生_selected == 1; }
  // The kinds that count, as the searches read them.
  KindSwitches kinds() const;
  const std::string& name(int kind) const { return Check1[kind].caption; }
  int generation_set() const;
  // The options a settings file holds, applied as a player's clicks would.
  void apply(const SettingsRecord& r);
  // ノルマ may start a quota course only with every molecule kind and
  // fluorine on, outside time match.
  bool quota_menu_rule() const;

 private:
  void 発生_click(int k);
  void Check1_click();
  void F原子_click();
  void タイムアタック_click();
  void 指令モード_click();
  void フッ素_click();
  void ダイヤモンド_click();
  void apply_quota_menu_rule();

  bool applying_preset = false;
  GameOperations* game_ = nullptr;
};

}  // namespace pirukan
