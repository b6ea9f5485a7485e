/*
 * Copies the settings dialog's state into PlayOptions. A check value of 1 counts as on, and a
 * molecule kind is orderable only when its box is both ticked and enabled.
 */
#pragma once
// The play's options as the settings dialog holds them.
#include "game/play/play_options.h"
#include "windows/settings_dialog.h"

namespace pirukan {

inline PlayOptions play_options(const 設定& s) {
  PlayOptions o;
  o.kinds = s.kinds();
  for (int kind = 0; kind < molecule_kind_count; ++kind) {
    o.orderable[std::size_t(kind)] = s.Check1[kind].value == 1 && s.Check1[kind].enabled;
    o.names[std::size_t(kind)] = s.name(kind);
  }
  o.study_mode = s.勉強モード.value == 1;
  o.fluorine = s.F原子.value;
  o.command_mode = s.指令モード.value == 1;
  o.time_match_chosen = s.タイムアタック.value == 1;
  return o;
}

}  // namespace pirukan
