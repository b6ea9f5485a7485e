// The settings file between runs: read into the settings dialog's controls
// (their handlers run as for a player, so the order below is behaviour) and
// written from them at a confirmed quit.
#include "datafiles/settings_file.h"
#include "game/main_window.h"

namespace pirukan {
void メイン::設定データ読み込み() {
  const SettingsRecord r = read_settings(data_dir_);  // whole and checked before anything changes

  colour_scheme = r.colour_scheme;  // applied at the end of the load
  settings_.apply(r);
  play.put_cleared_stages(r.stage_cleared);
  for (int n = first_stage; n <= last_stage; ++n) menus.stages[n]->checked = play.cleared_stages()[n];
  // The command rule has the last word on ノルマ, except in the oldest layout.
  if (!r.oldest_layout()) offer_quota_items(settings_.指令モード.value == 1);
}

void メイン::設定データ書き込み() { write_settings(data_dir_, settings_record()); }

SettingsRecord メイン::settings_record() const {
  const 設定& s = settings_;
  SettingsRecord r;
  r.colour_scheme = colour_scheme;
  r.diamond = s.ダイヤモンド.value;
  r.time_match = s.タイムアタック.value;
  r.command_mode = s.指令モード.value;
  r.fluorine_atoms = s.F原子.value;
  r.generation_set = s.generation_set();
  r.kanji = s.フッ素.value;
  if (r.generation_set == 4)
    for (const CheckBox& box : s.Check1) r.custom_molecules.push_back(box.value);
  r.stage_cleared = play.cleared_stages();
  r.study_mode = s.勉強モード.value;
  return r;
}

}  // namespace pirukan
