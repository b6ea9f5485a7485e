#pragma once
// The main window on screen: draws the メイン model (labels, beaker, menu bar,
// caption, enabled state), runs its timers, and forwards every key, menu
// choice, timer tick, activation and close request to it. Each forwarded
// event is followed by one sync() that pushes what changed to the widgets.
#include <QMainWindow>
#include <memory>
#include <vector>

#include "game/main_window.h"
#include "platform/qt/label_view.h"
#include "platform/qt/menu_binding.h"
#include "platform/qt/timer_driver.h"

namespace pirukan::qt {

class MainView : public QMainWindow {
 public:
  explicit MainView(メイン& game);

  // Shows the window centred on the screen; showing it activates it.
  void show_centred();
  void sync();

  QLabel& widget_of(const Label& model);
  // Marks a top-level window as one of the game's own secondary windows:
  // returning from it activates the main window.
  static void mark_secondary(QWidget& window);
  const TimerDriver& timer_driver() const { return timers_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  template <class Event>
  void forward(Event&& event) {
    if (game_.ended) return;
    event();
    sync();
  }

  メイン& game_;
  std::vector<std::pair<const Label*, LabelView>> labels_;
  std::unique_ptr<MenuBinding> menus_;
  TimerDriver timers_;
  std::string caption_shown_;
  bool came_from_secondary_ = false;
  bool enabled_shown_ = true;
};

}  // namespace pirukan::qt
