#pragma once
// The settings dialog 設定 on screen: draws its model (boxes, options,
// captions, enabled states, shown or hidden) and forwards clicks, the close
// box and activation to it through the main view, so that every window is
// synced after each change.
#include <vector>

#include "platform/qt/game/secondary_window.h"
#include "windows/settings_dialog.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace pirukan::qt {

class SettingsView : public SecondaryWindow {
 public:
  SettingsView(設定& dialog, MainView& main);

  QCheckBox& box_of(const CheckBox& model);
  QRadioButton& option(int k) { return *options_[k]; }
  QPushButton& ok_button() { return *ok_; }

 private:
  void sync();
  void set_tab_order();
  // A caption wider than its box is drawn smaller, never cut.
  void fit_caption(QAbstractButton& button);

  設定& dialog_;
  std::vector<std::pair<CheckBox*, QCheckBox*>> boxes_;  // widgets owned by this window
  std::vector<QRadioButton*> options_;
  QPushButton* ok_;
};

}  // namespace pirukan::qt
