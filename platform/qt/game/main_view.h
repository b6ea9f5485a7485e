#pragma once
// The main window on screen: draws the メイン model (labels, beaker, menu bar,
// caption, enabled state), runs its timers, and forwards every key, menu
// choice, timer tick, activation and close request to it. Each forwarded
// event is followed by one sync() that pushes what changed to the widgets.
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/main_window.h"
#include "platform/qt/common/artwork.h"
#include "platform/qt/common/label_view.h"
#include "platform/qt/common/menu_binding.h"
#include "platform/qt/common/timer_driver.h"

namespace pirukan::qt {

class MainView : public QMainWindow {
 public:
  explicit MainView(メイン& game);

  // Shows the window where the player had it (when it is still on a screen),
  // else centred on the screen; showing it activates it.
  void show_placed(std::optional<QPoint> remembered);
  void sync();
  // A secondary window's view: synced after every event, as the main
  // window's own widgets are.
  void add_window_sync(std::function<void()> sync) { window_syncs_.push_back(std::move(sync)); }
  // Runs an event of any of the game's windows, then syncs every window.
  template <class Event>
  void run(Event&& event) {
    forward(std::forward<Event>(event));
  }

  QLabel& widget_of(const Label& model);
  // Marks a top-level window as one of the game's own secondary windows:
  // returning from it activates the main window.
  static void mark_secondary(QWidget& window);
  static bool is_secondary(const QWidget& window);
  const TimerDriver& timer_driver() const { return timers_; }

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // Shrinks the menu bar's font where its titles would not all show.
  void fit_menu_titles();
  void keep_texts_clear(const BeakerPicture& beaker);
  bool is_piece(const Label& model) const;  // a board cell or one of the three pieces
  template <class Event>
  void forward(Event&& event) {
    if (game_.ended) return;
    event();
    sync();
  }

  メイン& game_;
  std::vector<std::pair<const Label*, LabelView>> labels_;
  std::vector<std::function<void()>> window_syncs_;
  std::unique_ptr<MenuBinding> menus_;
  TimerDriver timers_;
  std::string caption_shown_;
  bool came_from_secondary_ = false;
  bool came_from_elsewhere_ = false;  // the focus went to another program
  bool enabled_shown_ = true;
  int titles_fitted_ = -1;  // how many menu titles showed when the bar was fitted
};

}  // namespace pirukan::qt
