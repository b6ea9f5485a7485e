#pragma once
// The windows of the end of a game on screen: ranking, name entry, results
// and the generated molecules. Each is synced with the main window.
#include <QLineEdit>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/secondary_window.h"

namespace pirukan::qt {

class EndOfGameViews {
 public:
  EndOfGameViews(MainView& main, メイン& game);
  EndOfGameViews(const EndOfGameViews&) = delete;
  EndOfGameViews& operator=(const EndOfGameViews&) = delete;
  ~EndOfGameViews();

  // null while the ranking window does not exist.
  SecondaryWindow* ranking() { return ranking_.get(); }
  SecondaryWindow& name_entry() { return *name_entry_; }
  QLineEdit& name_box() { return *name_box_; }
  SecondaryWindow& results() { return *results_; }
  SecondaryWindow& molecules() { return *molecules_; }

 private:
  void sync();
  void build_ranking(ランキング& model);

  MainView& main_;
  メイン& game_;
  std::unique_ptr<SecondaryWindow> ranking_;
  unsigned ranking_build_ = 0;  // of the model the view draws
  std::unique_ptr<SecondaryWindow> name_entry_, results_, molecules_;
  QLineEdit* name_box_ = nullptr;
};

}  // namespace pirukan::qt
