#pragma once
// What the game's secondary windows may ask of the main window, by name: it
// offers these operations and keeps its controls and its play to itself.
namespace pirukan {

class WindowSystem;
class 設定;
class 結果;
class 発生させた分子;
class ランキング;

class GameOperations {
 public:
  virtual ~GameOperations() = default;
  // What the options change.
  virtual void allow_quota(bool allowed) = 0;  // the menu item ノルマ
  virtual void show_goal_display(bool shown) = 0;
  virtual void flip_time_display(bool time_match_box) = 0;
  // The menu item 輝く, the sparkle and the diamonds' colour.
  virtual void set_sparkle(bool on) = 0;
  virtual bool sparkling() const = 0;
  // Any option changed: what the play reads of them is taken anew.
  virtual void options_changed() = 0;
  // Back from a window that had it disabled: the main window takes input again.
  virtual void dialog_closed() = 0;

  // What the windows of the end of a game need.
  virtual WindowSystem& window_system() = 0;
  virtual 設定& settings() = 0;  // the options and the molecule kinds' names
  virtual void name_entered() = 0;  // the name entry confirmed: enter it in the ranking
  virtual void ランキング変更(int half, int set) = 0;
  virtual void ランキング初期化() = 0;
  virtual void destroy_ranking() = 0;
  virtual 結果& result_window() = 0;
  virtual 発生させた分子& molecule_window() = 0;
  virtual ランキング* ranking_window() = 0;  // null while it is closed
};

}  // namespace pirukan
