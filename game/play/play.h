#pragma once
// The play engine: the rules of one game on a board of piece codes. It owns
// what play changes, the piece generator and the goal, and it advances only
// by explicit steps: a key, a fall tick, a resolution pass, an animation
// frame, a clock tick. What happens is reported as values to its listener.
// It holds no timer, no text of a display and no window, so a copy is a
// snapshot of the game.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "datafiles/atom_table_file.h"
#include "datafiles/stage_file.h"
#include "game/play/play_options.h"
#include "game/play/play_reports.h"
#include "game/play/play_state.h"
#include "molecules/search.h"
#include "platform/random.h"

namespace pirukan {

// Which of the game's four clocks run: the fall (its interval is the fall
// suppression), the resolution pass, the vanish animation's frame and the
// time-match clock. Whoever shows the game turns these into its timers.
struct Clockwork {
  bool fall = false;
  bool pass = false;
  bool frame = false;
  bool clock = false;
  std::int16_t pass_interval = 1;
  // Bumped whenever the fall's interval is set, which starts its countdown
  // afresh.
  std::uint32_t fall_interval_set = 0;
  friend bool operator==(const Clockwork&, const Clockwork&) = default;
};

// Where a play sends its reports. It belongs to one play: a copy of the
// play starts without one, and a play given another's state keeps its own.
// The stages of the course a player has cleared, as the settings file keeps them.
using CourseRecord = std::array<bool, last_stage + 2>;

class ListenerSlot {
 public:
  ListenerSlot() = default;
  ListenerSlot(const ListenerSlot&) {}
  ListenerSlot& operator=(const ListenerSlot&) { return *this; }
  PlayListener* get() const { return listener_; }
  void set(PlayListener* l) { listener_ = l; }

 private:
  PlayListener* listener_ = nullptr;
};

class Play : private PlayState {
 public:
  // The tables and sources are not part of the game: a copy shares them.
  Play(const PlayOptions& options, const AtomTable& atom_table, StageSource& stages)
      : options_(&options), atom_table_(&atom_table), stages_(&stages) {}

  void listen(PlayListener* listener) { listener_.set(listener); }
  const PlayOptions& options() const { return *options_; }

  // ---- what the game shows: read-only views ----
  const PlayState& state() const { return *this; }
  const Clockwork& clocks() const { return clocks_; }
  // [1..39]: stage n cleared, [0]: the course completed, [40] carried along
  // in the settings file.
  const CourseRecord& cleared_stages() const { return stage_cleared_; }
  int last_quota_stage() const { return last_quota_stage_; }
  // The stage in play's two texts.
  const std::string& stage_comment() const { return stage_comment_; }
  // Stage 0 of quota mode is a stage given whole, from outside the course
  // (a code, a made puzzle): it is announced under its title, its clear is
  // not the course's and leads to no next stage.
  bool plays_given_stage() const { return quota_mode && goal_number == 0; }
  const std::string& given_title() const { return given_title_; }
  const std::string& stage_drop_text() const { return stage_drop_text_; }

  // Two plays are the same game when what play changes, its clocks, its
  // draws to come and its course are the same; the tables, the options and
  // the listener are not part of the game.
  friend bool operator==(const Play& a, const Play& b) {
    return a.state() == b.state() && a.clocks_ == b.clocks_ && a.random_ == b.random_ &&
           a.last_quota_stage_ == b.last_quota_stage_ && a.stage_cleared_ == b.stage_cleared_ &&
           a.stage_comment_ == b.stage_comment_ && a.stage_drop_text_ == b.stage_drop_text_ &&
           a.given_title_ == b.given_title_;
  }
  // Equal plays hash alike (the draws to come are left out).
  std::size_t hash() const;

  // ---- set-ups from outside the rules ----
  // The game as the program loads: nothing falls, no clock runs, no mode is
  // on, the draws seeded.
  void power_on(std::uint64_t seed);
  // A position put whole, as a tool, a test or an undo point gives it; the
  // clocks, the draws and the course stay.
  void put(const PlayState& s) { static_cast<PlayState&>(*this) = s; }
  // A position changed by hand, as the driver's or a test's set-up writes
  // it: no rule runs.
  template <class Change>
  void set_up(Change change) {
    change(static_cast<PlayState&>(*this));
  }
  void put_cleared_stages(const CourseRecord& r) { stage_cleared_ = r; }
  // The title that announces stage 0, the stage given whole.
  void put_given_title(std::string title) { given_title_ = std::move(title); }
  // Back to an earlier moment of the same game, an undo point kept by
  // whoever drives the play: the course stays as it is now, and the
  // displays show that moment again.
  void take_back(const Play& earlier);
  // The counts and the score are cleared once the end of a game has shown them.
  void forget_counts();
  void forget_score() { score = 0; }
  // A tool that stopped at a turn goes on from it.
  void forget_turn() { last_turn = Turn::none; }
  // The game's draws: the pieces and the orders, and the title screen's
  // sparkle, which takes its draws from the same sequence.
  Random& draws() { return random_; }

  // ---- steps ----
  void start();                     // a normal game, under the options
  // Quota mode, from that stage of the stage source (0: the stage given whole).
  void start_quota(int stage = 1);
  bool key(int key, int mask);      // false: refused by its condition (not Esc)
  // The falling piece steered to column x with the arrow keys, as far as
  // the columns in the way let it: false when one stopped it.
  bool steer_to(int x);
  // Steered to column x and dropped with Enter, as one step: false, and
  // nothing dropped, when column x cannot be reached or nothing falls.
  bool drop_into(int x);
  void 下();                        // a fall tick
  void resolution_pass();           // a pass of the resolution
  void vanish_frame();              // a frame of the vanish animation
  void clock_tick();                // a second of the time match
  // Runs the resolution in progress to its end without waiting: false when
  // it still runs after most_ticks steps. Stops early when `stop` says so.
  bool settle(std::int64_t most_ticks = 100000, const std::function<bool()>& stop = {});
  // The fall keeps its starting speed in debug mode, whatever key ran.
  void debug_speed();

  // ---- the rules' procedures ----
  void 左();
  void 右();
  void 着地();
  void 判定();
  void hard_drop();
  double 乱数(double n) { return random_(n); }
  PieceCode draw_from_pool();
  void 詰める();
  void カウント(int kind, std::int32_t bonus, std::int16_t drop, int cells);
  void 消滅(int x, int y);
  void 得点追加(std::int64_t n);
  void set_energy(std::int64_t e);
  void apply_fall_suppression();
  void refresh_pool();  // the pool level by the score
  // Quota mode: the set-up of stage goal_number (false when it cannot be
  // had: the quota game has ended), the stage's pieces put on the board, the
  // choice of a stage by menu or keypad (false when refused).
  bool ノルマモード関係();
  void ノルマデータ読み込み(const StageRecord& r);
  bool ステージ選択(int stage);
  void 指令発動();  // issue the goal: the stage's, or a new order
  void 指令達成();  // the goal is met
  void ゲームオーバー();
  void time_up();
  // The text of the stage's announcement.
  std::string stage_announcement() const;
  // The goal in the words 指令表示 says after its "面N：" or "指令N：":
  // "全消しすべし。", "2連鎖すべし。", "水を発生させるべし。"; empty for a goal
  // that cannot be put in words (a type other than these three, a molecule
  // number above the catalogue's).
  std::string goal_words() const;

 private:
  void report(const Report& r) const {
    if (listener_.get()) listener_.get()->report(r);
  }
  bool shows() const { return listener_.get() && listener_.get()->shows(); }
  bool halts() const { return listener_.get() && listener_.get()->halts_at_turns(); }
  int last_frame() const;  // of the vanish animation
  void show(Display d, std::string_view text) const;
  void ask(std::string_view text, Icon icon = Icon::none) const;
  void release_next_atom();
  bool convert(int key);  // F4..F12
  void toggle_pause();
  void toggle_debug_mode();
  void move_sideways(int step);  // +1 right, -1 left
  void show_score() const;
  std::string kind_message(int kind) const;
  void energy_rule(std::int64_t gain);
  void fluorocarbon_warning();
  void draw_order();
  void show_goal(const std::string& word);
  bool orderable(int kind) const { return options_->orderable[std::size_t(kind)]; }
  void order_met();
  void abandon_resolution();
  PieceCode next_stage_piece();
  void stage_cleared_step();

  Clockwork clocks_;
  Random random_;
  std::uint8_t last_quota_stage_ = 30;
  CourseRecord stage_cleared_{};
  std::string stage_comment_, stage_drop_text_;
  std::string given_title_;
  // Bumped when a stage set-up or a quota game over abandons the resolution
  // in progress: the pass that was running stops where it is.
  unsigned resolution_epoch_ = 0;
  const PlayOptions* options_;
  const AtomTable* atom_table_;
  StageSource* stages_;
  ListenerSlot listener_;
};

}  // namespace pirukan
