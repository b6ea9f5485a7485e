// Quota mode's comforts for a player who thinks: undo to the release of the
// last piece dropped, a retry of the stage without its boxes, and time to
// think, which keeps a released atom at the top until the player moves it.
#include "game/main_window.h"

namespace pirukan {
namespace {
constexpr const char* think_tip =
    "原子は時間がたつと落ちます。\r\n"
    "ステージ変更メニューの「考える時間」をオンにすると、"
    "原子は動かすまで上で待ちます。";
}  // namespace

void メイン::keep_undo_point() {
  const PlayState& now = play.state();
  // A piece at its release: the board settled, the fall about to run.
  if (!now.quota_mode || demo_ || !play.clocks().fall || !now.falling_active) return;
  if (!undo_points_.empty() && undo_points_.back().state().landings == now.landings) return;
  undo_points_.push_back(play);
  untouched_ = true;
}

void メイン::go_back_to(std::size_t point) {
  if (way_asked_) {
    forget_way_question();
    resume_fall();
  }
  undo_points_.erase(undo_points_.begin() + std::ptrdiff_t(point) + 1, undo_points_.end());
  // The notice and the hint were for the board that is gone; the board
  // taken back is asked about anew.
  forget_stage_help();
  step([&] { play.take_back(undo_points_.back()); });
  untouched_ = true;
}

void メイン::一手戻す_click() {
  // Only while a piece falls, as a stage jump: a resolution runs to its end.
  if (!play.state().quota_mode || demo_ || !play.clocks().fall || undo_points_.empty()) return;
  // The release of the piece falling now is where play stands: one back
  // from it is the moment before the last drop.
  std::size_t point = undo_points_.size() - 1;
  if (undo_points_[point].state().landings == play.state().landings) {
    if (point == 0) return;  // nothing dropped since the stage began
    --point;
  }
  helped_ = true;
  go_back_to(point);
}

void メイン::やり直し_click() {
  if (!play.state().quota_mode || demo_ || !play.clocks().fall || undo_points_.empty()) return;
  helped_ = false;  // a new try
  go_back_to(0);
}

void メイン::set_think_time(bool on) {
  think_time_ = on;
  if (menus.考える時間) menus.考える時間->checked = on;
}

void メイン::考える時間_click() {
  set_think_time(!think_time_);
  if (on_think_time_changed) on_think_time_changed(think_time_);
}

bool メイン::holds_the_fall() const { return think_time_ && untouched_ && play.state().quota_mode; }

void メイン::fall_tick() {
  if (holds_the_fall()) return;
  const std::uint16_t landings = play.state().landings;
  step([this] { play.下(); });
  // A newcomer surprised by a piece the clock dropped learns, once, that
  // the fall can wait.
  if (play.state().quota_mode && !think_time_ && !told_think_ && play.state().landings != landings) {
    told_think_ = true;
    const bool fell = 落下タイマー.running();
    落下タイマー.stop();  // the next atom waits behind the box
    ws_.ask({"考える時間", think_tip, Icon::information, Buttons::ok, Answer::ok});
    if (fell && enabled && window_active && play.clocks().fall && !demo_) 落下タイマー.start();
  }
}

void メイン::menu_shown(bool open) {
  if (open == menu_open_) return;
  menu_open_ = open;
  if (open) {
    mark_daily_item();  // the day may have turned since the menu last opened
    fell_before_menu_ = 落下タイマー.running();
    落下タイマー.stop();
  } else if (fell_before_menu_ && enabled && window_active && play.clocks().fall && !demo_ && !way_asked_) {
    落下タイマー.start();
  }
}

}  // namespace pirukan
