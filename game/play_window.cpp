// The main window's side of play: it runs the play's steps on its timers,
// keys and menus, turns the play's clocks into its timers and its reports
// into boxes, sounds, display texts and the windows of the end of a game.
#include "datafiles/field_reader.h"
#include "game/end_messages.h"
#include "game/main_window.h"

namespace pirukan {

void メイン::set_timers() {
  // Only what changed is applied, as the rules start and stop the timers:
  // a start from stopped and a new interval begin the countdown afresh.
  const Clockwork& c = play.clocks();
  if (c.fall_interval_set != fall_interval_set_) {
    fall_interval_set_ = c.fall_interval_set;
    落下タイマー.set_interval(play.state().fall_suppression);
  }
  if (Timer2.interval() != c.pass_interval) Timer2.set_interval(c.pass_interval);
  Timer2.set_running(c.pass);
  Timer3.set_running(c.frame);
  // Behind a secondary window or another program the fall and the clock
  // wait for the window's activation.
  // The demonstration drops its pieces itself, at its own pace.
  const bool may_start = enabled && window_active && !demo_;
  if (c.fall != shown_clocks_.fall) 落下タイマー.set_running(c.fall && may_start);
  if (c.clock != shown_clocks_.clock) カウントタイマー.set_running(c.clock && may_start);
  shown_clocks_ = c;
}

void メイン::report(const Report& r) {
  switch (r.kind) {
    case Report::Kind::box:
      // A demonstration that has cleared its stage goes back to its start:
      // the next stage's announcement is not for it.
      if (demo_ && demo_->cleared) return;
      // The timers stopped before a box stay stopped behind it, and the
      // board shows what the rules have done so far (a stage set up anew
      // without the last try's notice and hint).
      set_timers();
      follow_play();
      render();
      ws_.ask(r.box);
      return;
    case Report::Kind::sound:
      ws_.play_sound(r.sound);
      return;
    case Report::Kind::display:
      show_display(r.display, r.text);
      return;
    case Report::Kind::stage_cleared:
      set_timers();
      ws_.ask({"", stage_cleared_message, Icon::none, Buttons::ok, Answer::ok});
      if (r.stage >= 1 && r.stage <= last_stage) menus.stages[r.stage]->checked = true;
      if (demo_) {
        demo_->cleared = true;
      } else {
        finished_stage_ = r.stage;
        finished_setup_ = play.state().stage_setups;
        record_clear(r.stage);
        say_course_end(r.stage);
        if (r.stage == 0 && given_) {
          given_->cleared = given_clear_told_ = true;
          record_daily_clear();
        }
      }
      return;
    case Report::Kind::game_over:
      // Lost, unless the course completed with the clear just made.
      if (play.state().quota_mode && !demo_ && play.state().stage_setups != finished_setup_) {
        finished_stage_ = play.state().goal_number;
        lost_stages_.at(std::size_t(*finished_stage_)) = true;
      }
      set_timers();
      game_over_windows();
      return;
    case Report::Kind::time_up:
      set_timers();
      time_up_windows();
      return;
  }
}

void メイン::show_display(Display d, const std::string& text) {
  switch (d) {
    case Display::message: 発生物質表示.text = text; return;
    case Display::message_append: 発生物質表示.text += text; return;
    case Display::chain: 連鎖数表示.text = text; return;
    case Display::score: 得点表示.text = text; return;
    case Display::energy: エネルギー.text = text; return;
    case Display::suppression: 落下抑制度表示.text = text; return;
    case Display::time: 残り時間表示.text = text; return;
    case Display::caption: caption = text; return;
    case Display::goal: 指令表示.text = text; return;
  }
}

StageRecord メイン::stage(int n) {
  if (n == 0 && given_) return stage_in_play_ = given_->stage;
  return stage_in_play_ = read_stage_for_game(data_dir_, n);
}

void メイン::menus_after_a_game() {
  menus.start->enabled = true;
  offer_quota_items(settings_.quota_menu_rule());
  menus.オプション->enabled = true;
  menus.二番目->enabled = true;
  enable_results();
  if (play.state().quota_mode) {
    menus.ステージ変更->visible = false;
    offer_demonstration();
  }
}

void メイン::game_over_windows() {
  ws_.ask({"", game_over_message, Icon::information, Buttons::ok, Answer::ok});
  menus_after_a_game();
  if (play.state().quota_mode) return;
  優秀();
  見せる();
}

void メイン::time_up_windows() {
  ws_.ask({"", "Time UP!!", Icon::information, Buttons::ok, Answer::ok});
  menus.start->enabled = true;
  menus.オプション->enabled = true;
  caption = "タイムマッチ";
  menus.二番目->enabled = true;
  enable_results();
  優秀();
  見せる();
}

void メイン::start() {
  menus.お手本->enabled = false;  // it would end the normal game
  menus.二番目->enabled = false;
  menus.start->enabled = false;
  offer_quota_items(false);
  menus.オプション->enabled = false;
  得点表示.visible = true;
  Label2.visible = true;
  step([this] { play.start(); });
}

void メイン::ノルマ_click() { start_quota_at(1); }

void メイン::start_quota_at(int stage) {
  for (MenuItem* item : {menus.二番目, menus.start, menus.オプション}) item->enabled = false;
  offer_quota_items(false);
  ランキング& r = ranking();
  r.Command1.enabled = false;
  r.結果表示->enabled = false;
  得点表示.visible = false;
  Label2.visible = false;
  menus.ステージ変更->visible = true;
  step([this, stage] { play.start_quota(stage); });
}

bool メイン::ステージ選択(int stage) {
  if (demo_) return false;
  return step([&] { return play.ステージ選択(stage); });
}

void メイン::key_down(int key, int mask) {
  if (demo_) {
    // Only Esc, which stops the demonstration.
    if (key == vk::escape) end_demonstration();
    return;
  }
  if (key == vk::escape) {
    // A hint still searched is given up: its answer will not be shown.
    if (way_asked_) {
      forget_way_question();
      resume_fall();
    }
    終了();
    if (!ended) step([this] { play.debug_speed(); });
    return;
  }
  // Between games the greyed quota item's shortcut says why it does
  // nothing; in a game the message line is the game's.
  if (key == vk::f2 && mask == vk::ctrl && !menus.ノルマ->enabled && menus.start->enabled) {
    発生物質表示.text = quota_greyed_note;
    return;
  }
  if (play.state().quota_mode) {
    if (key == vk::backspace || (key == 'Z' && mask == vk::ctrl)) return 一手戻す_click();
    if (key == 'R' && mask == 0) return やり直し_click();
  }
  // Steering or dropping ends the wait of time to think.
  if (key == vk::left || key == vk::right || key == vk::down || key == vk::enter) untouched_ = false;
  const PieceCode falling = play.state().board.code(falling_atom);
  const Rgb colour = Label1[falling_atom].colour;
  step([&] { play.key(key, mask); });
  // A debug key's atom keeps the colour of the one it replaced until it lands.
  if (!letter_symbol(key).empty() && play.state().board.code(falling_atom) != falling)
    Label1[falling_atom].colour = colour;
}

bool メイン::drop_into(int x) {
  if (demo_) return false;  // the demonstration drops its pieces itself
  untouched_ = false;
  bool dropped = false;
  step([&] { dropped = play.drop_into(x); });
  return dropped;
}

void メイン::vanish_frame() {
  // The cells flash in random colours until the last frame empties them.
  std::vector<int> flashing;
  for (int i = 1; i <= play.state().vanish_target; ++i) flashing.push_back(play.state().vanish_list[i]);
  step([this] { play.vanish_frame(); });
  for (int cell : flashing) {
    const Rgb flash = Rgb::from_24bit(colour_random_.colour());
    if (play.state().board.code(cell) != no_piece) Label1[cell].colour = flash;  // the last frame empties it
  }
}

bool メイン::settle(std::int64_t most_ticks, const std::function<bool()>& stop) {
  // A pass starts the vanish animation, whose last frame starts the next
  // pass: at most one of the two runs at a time.
  for (std::int64_t i = 0; i < most_ticks; ++i) {
    if (stop && stop()) return true;
    if (Timer2.running())
      Timer2.tick();
    else if (Timer3.running())
      Timer3.tick();
    else
      return true;
  }
  return !Timer2.running() && !Timer3.running();
}

}  // namespace pirukan
