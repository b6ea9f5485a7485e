#pragma once
// The play's options as the settings dialog holds them: its boxes are read
// whenever the play asks, as the rules read them while a game runs.
#include "game/play/play_options.h"
#include "windows/settings_dialog.h"

namespace pirukan {

class DialogOptions final : public PlayOptions {
 public:
  explicit DialogOptions(const 設定& s) : s_(s) {}
  KindSwitches kinds() const override { return s_.kinds(); }
  bool enabled(int kind) const override { return s_.enabled(kind); }
  const std::string& name(int kind) const override { return s_.name(kind); }
  bool orderable(int kind) const override {
    return s_.Check1[kind].value == 1 && s_.Check1[kind].enabled;
  }
  bool study_mode() const override { return s_.勉強モード.value == 1; }
  int fluorine() const override { return s_.F原子.value; }
  bool command_mode() const override { return s_.指令モード.value == 1; }
  bool time_match_chosen() const override { return s_.タイムアタック.value == 1; }

 private:
  const 設定& s_;
};

}  // namespace pirukan
