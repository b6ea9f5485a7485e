#pragma once
// What the settings dialog changes in the main window, by name: the window
// offers these operations and keeps its controls to itself.
namespace pirukan {

class GameOperations {
 public:
  virtual ~GameOperations() = default;
  virtual void allow_quota(bool allowed) = 0;  // the menu item ノルマ
  virtual void show_goal_display(bool shown) = 0;
  virtual void flip_time_display(bool time_match_box) = 0;
  // The menu item 輝く, the sparkle and the diamonds' colour.
  virtual void set_sparkle(bool on) = 0;
  virtual bool sparkling() const = 0;
  // Back from the dialog: the main window takes input again.
  virtual void dialog_closed() = 0;
};

}  // namespace pirukan
