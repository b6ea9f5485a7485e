#pragma once
// The settings dialog 設定 on screen: draws its model (boxes, options,
// captions, enabled states, shown or hidden) and forwards clicks, the close
// box and activation to it through the main view, so that every window is
// synced after each change.
#include <QWidget>
#include <vector>

#include "platform/qt/label_view.h"
#include "windows/settings_dialog.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace pirukan::qt {

class MainView;

class SettingsView : public QWidget {
 public:
  SettingsView(設定& dialog, MainView& main);

  QCheckBox& box_of(const CheckBox& model);
  QRadioButton& option(int k) { return *options_[k]; }
  QPushButton& ok_button() { return *ok_; }

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void sync();
  void show_centred();

  設定& dialog_;
  MainView& main_;
  LabelView title_;
  std::vector<std::pair<CheckBox*, QCheckBox*>> boxes_;  // widgets owned by this window
  std::vector<QRadioButton*> options_;
  QPushButton* ok_;
};

}  // namespace pirukan::qt
