#pragma once
// The main window メイン: its controls as plain models, the whole game state
// and every game procedure. The window system draws the models and forwards
// the events below; it decides nothing.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "board/atoms.h"
#include "board/board.h"
#include "board/colours.h"
#include "datafiles/atom_table_file.h"
#include "datafiles/daily_clears_file.h"
#include "datafiles/score_file.h"
#include "molecules/catalogue.h"
#include "molecules/search.h"
#include "platform/controls/label.h"
#include "game/main_menu.h"
#include "game/dialog_options.h"
#include "game/play/play.h"
#include "game/new_puzzle.h"
#include "game/player_record.h"
#include "game/puzzle_maker.h"
#include "game/stage_map.h"
#include "game/stage_advice.h"
#include "platform/controls/menu.h"
#include "platform/controls/timer.h"
#include "platform/key_codes.h"
#include "platform/random.h"
#include "platform/seam.h"
#include "windows/about_box.h"
#include "windows/generated_molecules_window.h"
#include "windows/name_entry_window.h"
#include "windows/ranking_window.h"
#include "windows/result_window.h"
#include "windows/settings_dialog.h"

namespace pirukan {

// The line beside the beaker once a quota stage can no longer be cleared.
inline constexpr const char* dead_end_notice = "このままではクリアできません。";

class メイン : public GameOperations, PlayListener, StageSource {
 public:
  メイン(設定& settings, WindowSystem& window_system, std::filesystem::path data_dir);
  メイン(const メイン&) = delete;
  メイン& operator=(const メイン&) = delete;

  // ---- events from the window system ----
  void load();  // throws DataFileError when a data file cannot be read
  void activate();
  // The keyboard focus went to another program: the game waits for the
  // window's next activation, as it does behind a secondary window.
  void deactivate();
  void close_request();
  void 発生物質表示_click();
  void key_down(int key, int mask);
  // The falling piece steered to column x and dropped, as one step of the
  // window: false, and nothing dropped, when x cannot be reached.
  bool drop_into(int x);

  // ---- controls ----
  static constexpr Rect client_area{0, 0, 7380, 7365};
  static constexpr Rect ビーカー{0, 0, 4965, 6975};
  std::string caption = program_title;
  bool enabled = true;
  Label 発生物質表示, Label5, 指令表示, 残り時間表示, 連鎖数表示, Label7, Label4, エネルギー,
      Label9, 落下抑制度表示, Label2, 得点表示, Label3;
  // Fixed captions: Label5 "Next:", Label7 "連鎖", Label4 "エネルギー",
  // Label9 "落下抑制度", Label2 "点数:", Label3 the function-key line.
  // Quota mode's help: the column a hint names, marked behind the cells
  // for a few seconds, and the line that says the stage can no longer be
  // cleared.
  Label ヒント列, クリア判定表示;
  MenuItem menu_bar;
  std::optional<frmAbout> about_box;  // from its first opening to a close request
  std::optional<StageMap> stage_map;  // while ステージ一覧 is open
  std::optional<NewPuzzleDialog> new_puzzle;  // while 新しい問題 or 今日の問題 is open
  Timer 落下タイマー{"落下タイマー", 1000, false};
  Timer Timer2{"Timer2", 1, false};
  Timer Timer3{"Timer3", 1, false};
  Timer カウントタイマー{"カウントタイマー", 1000, false};
  Timer ダイヤの輝き{"ダイヤの輝き", 50, true};
  Timer ヒント表示{"ヒント表示", 3000, false};      // hides the marked column
  Timer お手本タイマー{"お手本タイマー", 1000, false};  // a step of the demonstration
  std::array<Timer*, 7> timers() {
    return {&落下タイマー, &Timer2, &Timer3, &カウントタイマー, &ダイヤの輝き, &ヒント表示, &お手本タイマー};
  }
  // The beaker's cells and the three pieces, drawn from the board.
  std::array<Label, label_count> Label1;
  AtomColours atom_colours = colour_schemes[0].colours;
  std::vector<Label*> labels();  // every label, the board's included
  MainMenu menus;  // bound to menu_bar

  // ---- game state ----
  AtomTable atom_table;

 private:
  PlayOptions options_;  // what the play reads of the settings dialog, kept up to date

 public:
  Play play;  // the game in play, drawn by render()
  std::int16_t colour_scheme = 0;
  bool window_active = true;  // false while another program has the focus
  std::int32_t last_molecule_kind = 0;
  std::string last_kind_index;  // published to the other windows
  bool ended = false;  // the program has ended
  RankingTable ranking_table;
  std::uint8_t rank_position = 1;  // 1..5, set by 優秀 for β

  // ---- the windows of the end of a game ----
  名前入力 name_entry{*this};
  結果 results{*this};
  発生させた分子 molecules_window{*this};
  // The ranking window exists from its first use until it is closed;
  // ranking() builds it (hidden) when it does not exist.
  ランキング& ranking();
  ランキング* ranking_window() override { return ranking_open_ ? &*ranking_ : nullptr; }
  void destroy_ranking() override;
  unsigned ranking_builds() const { return ranking_builds_; }

  // ---- procedures ----
  void 色種変更(int scheme);
  // Draws the play into the board's labels: a label whose piece changed
  // shows it in its atom's colour, the falling atom where it falls.
  void render();
  void start();  // a normal game
  // Runs the resolution in progress to its end without waiting, for the
  // tools that play faster than the clock: false when it still runs after
  // most_ticks ticks. Stops early when `stop` says so.
  bool settle(std::int64_t most_ticks = 100000, const std::function<bool()>& stop = {});
  void sparkle();          // a ダイヤの輝き tick
  void 輝く_click();
  // Quota mode: the menu item ノルマ, and the choice of a stage by menu or
  // keypad (false when refused).
  void ノルマ_click();
  bool ステージ選択(int stage);
  void ステージ説明_click();  // the stage's announcement again
  // Quota mode's help, answered by the search wired in with set_advice
  // (without one the items stay greyed): the next move of a shortest way
  // on, said in a box while the fall waits; the check after each landing
  // whether the stage can still be cleared; and the demonstration of a
  // stage cleared or lost, one move a second, back at its start at the end
  // or at Esc.
  void set_advice(StageAdvice* advice);
  void set_dead_end_checks(bool on);
  bool dead_end_checks() const { return dead_end_checks_; }
  void ヒント_click();
  void お手本_click();
  bool demonstrating() const { return demo_.has_value(); }
  std::optional<Advice> hint;     // the answer of the last hint
  std::optional<bool> dead_end;   // of the position on the board; empty while not known
  // The end of a normal game: the ranking check, the results, and the
  // ranking window's way to them.
  void 優秀();   // ranks the score: the name entry for a place, else the ranking
  int qqq();     // the molecule set in play, its caption shown in the ranking
  void β();      // enters the typed name at its place and shows the ranking
  void 見せる();  // fills the result windows from the game's counts, then clears them
  void enable_results();
  void ランキング表示_click();  // Ctrl+R
  void ランキング変更(int half, int set) override;
  void ランキング初期化() override;
  void 終了();
  void オプション_click();  // opens the settings dialog
  // What the options change here, called by the settings dialog's handlers.
  void allow_quota(bool allowed) override;  // the menu item ノルマ
  void show_goal_display(bool shown) override;
  void flip_time_display(bool time_match_box) override;
  void set_sparkle(bool on) override;  // the menu item 輝く, the sparkle timer, diamonds back to black
  bool sparkling() const override;
  void dialog_closed() override { enabled = true; }
  // A menu of the window opened or the last one closed: while one is open
  // the fall waits, as behind a box.
  void menu_shown(bool open);
  void options_changed() override { options_ = play_options(settings_); }
  // The settings file: read at load (throws DataFileError), written at a
  // confirmed quit (throws DataFileError when it cannot be written).
  void 設定データ読み込み();
  void 設定データ書き込み();
  SettingsRecord settings_record() const;  // the options and the stages cleared, as the file holds them
  void about_click();      // the menu item about: the about box, the game paused
  void close_about_box();  // the about box's close request: closed as by OK, destroyed

  Random& game_random() { return play.draws(); }
  設定& settings() override { return settings_; }
  WindowSystem& window_system() override { return ws_; }
  void name_entered() override { β(); }
  結果& result_window() override { return results; }
  発生させた分子& molecule_window() override { return molecules_window; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  // ---- stages given whole ----
  // Plays a stage that is not in the data folder (a code pasted, a made
  // puzzle) as quota mode plays a course stage: announced under `title`
  // with its goal, with the hint, the dead-end notice, undo, retry and the
  // demonstration. It is stage 0: the course's record and check marks stay
  // as they are, and its clear offers the same stage again instead of
  // running on into the course. False, and nothing changed, while a normal
  // game, a demonstration or a resolution runs.
  bool play_given_stage(const StageRecord& stage, std::string title);
  // The stage as quota mode read it last (a course stage's file, a stage
  // given whole).
  const StageRecord& stage_in_play() const { return stage_in_play_; }
  // The code of the stage in play; nullopt outside quota mode or for a
  // stage that no code can hold.
  std::optional<std::string> stage_code_in_play() const;
  // The menus of codes: the code of the stage in play to the clipboard, a
  // code typed or pasted to play, and a stage given whole saved to one of
  // the player's stage files 31..39.
  void コードをコピー_click();
  void コードから遊ぶ_click();
  // A code typed, pasted or given to the driver: its stage played, or a box
  // that says why not; false when nothing was started.
  bool play_code(std::string_view code);
  void 問題を保存_click(int stage);

  // ---- puzzles made on demand ----
  // Made by the generator wired in with set_puzzle_maker (without one the
  // items stay greyed), then played as a stage given whole, announced with
  // its least moves. Offered where コードから遊ぶ is.
  void set_puzzle_maker(PuzzleMaker* maker);
  void 新しい問題_click();  // the dialog, with the last choice
  void new_puzzle_choose(const PuzzleChoice& choice);  // its OK: made from a fresh seed
  void new_puzzle_cancel();  // its キャンセル: the making stops, the dialog closes
  // Made and played at once from the driver, as the dialog does: false
  // when nothing could be started.
  bool make_new_puzzle(const PuzzleOrder& order);
  void 今日の問題_click();
  bool play_daily_puzzle(CalendarDay day);
  PuzzleChoice puzzle_choice() const { return puzzle_choice_; }
  void set_puzzle_choice(const PuzzleChoice& c) { puzzle_choice_ = c; }
  std::function<void(const PuzzleChoice&)> on_puzzle_choice_changed;  // the program remembers it
  // The made puzzle in play: its level, least moves and seed.
  struct MadePuzzleFacts {
    Level level;
    int least_moves;
    std::uint64_t seed;
  };
  std::optional<MadePuzzleFacts> made_puzzle_in_play() const;
  // The days whose puzzle the player cleared, kept in `file` (the player's
  // own folder); read at once. A program without one keeps them in memory.
  void set_daily_clears_file(std::filesystem::path file);
  const DailyClears& daily_clears() const { return daily_clears_.get(); }

  // ---- the player's records and the map of the course ----
  // Where the records are kept (the player's own folder); read at once. A
  // program without one keeps them in memory.
  void set_records_file(std::filesystem::path file);
  const StageRecords& records() const { return records_.get(); }
  void ステージ一覧_click();
  void stage_map_choose(int stage);  // Enter or a click on a stage: play it
  void close_stage_map();

  // ---- quota mode's undo, retry and time to think ----
  void 一手戻す_click();  // back to the release of the last piece dropped
  void やり直し_click();  // the stage from its start, without its boxes
  void 考える時間_click();
  // With time to think on, a released atom waits in quota mode until the
  // player steers or drops it.
  void set_think_time(bool on);
  bool think_time() const { return think_time_; }
  std::function<void(bool)> on_think_time_changed;  // the program remembers it

  // A step of play (a tool's set-up too): runs it, then sets the timers as
  // the play's clocks say and draws the board.
  template <class Step>
  auto step(Step&& s) {
    if constexpr (std::is_void_v<decltype(s())>) {
      s();
      set_timers();
      render();
      follow_play();
      if (given_clear_told_) after_given_clear();
    } else {
      auto result = s();
      set_timers();
      render();
      follow_play();
      if (given_clear_told_) after_given_clear();
      return result;
    }
  }
  void set_timers();

 private:
  void build_labels();
  void build_menu();
  void report(const Report& r) override;
  StageRecord stage(int n) override;  // the game's stage reader
  void show_display(Display d, const std::string& text);
  void game_over_windows();
  void menus_after_a_game();  // the menus of the end of a game, its boxes aside
  void time_up_windows();
  void vanish_frame();  // a Timer3 tick: the play's frame, the cells' colours
  void start_quota_at(int stage);
  // After each step: a stage set up anew forgets what was said of the last
  // one; a piece released after a landing asks whether the stage can still
  // be cleared.
  void follow_play();
  // A stage set up anew, or a position taken back: what was said of the
  // board before is forgotten.
  void forget_stage_help();
  // Each release of a piece in quota mode is a moment undo can return to.
  void keep_undo_point();
  void go_back_to(std::size_t point);
  bool holds_the_fall() const;  // a released atom waiting for the player
  void fall_tick();
  AdviceQuestion question() const;
  void hint_answer(std::uint64_t generation, Advice a);
  // The way on asked for is no longer wanted: its answer will be dropped.
  void forget_way_question();
  // Back from waiting for the way on: the fall runs on as it ran before.
  void resume_fall();
  void demonstration_answer(std::uint64_t generation, int stage, Advice a);
  void dead_end_answer(std::uint64_t generation, std::optional<bool> clearable);
  void demonstration_step();
  // The stage お手本 would show: the stage in play once it was cleared or a
  // try of it lost, after a quota game the stage it ended on; 0 for none.
  std::optional<int> demonstrable_stage() const;
  void offer_demonstration();
  void record_clear(int stage);
  // A stage file written over: its check mark and records were the old
  // stage's.
  void forget_stage_record(int stage);
  // After the course's last stage: what comes next, said before it comes.
  void say_course_end(int stage);
  std::string goal_label(GoalType type, int target) const;  // as the map names a goal
  void end_demonstration();

  設定& settings_;
  WindowSystem& ws_;
  std::filesystem::path data_dir_;
  Random colour_random_;
  std::array<PieceCode, label_count> drawn_{};  // the codes render() last drew
  std::uint32_t fall_interval_set_ = 0;
  Clockwork shown_clocks_;  // the play's clocks as set_timers() last saw them
  // Kept after a close until the next build, so that a handler of the
  // window may close it.
  std::optional<ランキング> ranking_;
  bool ranking_open_ = false;
  unsigned ranking_builds_ = 0;
  // Quota mode's help.
  StageAdvice* advice_ = nullptr;
  bool dead_end_checks_ = true;
  StageRecord stage_in_play_;  // as the play last read it
  std::uint32_t seen_setups_ = 0;
  std::uint16_t seen_landings_ = 0;
  std::uint64_t question_generation_ = 0;  // an answer to an older question is dropped
  // A hint or demonstration asked for and not yet answered: the answer
  // counts only for the board it was asked on.
  std::uint64_t way_generation_ = 0;
  bool way_asked_ = false;
  bool fell_before_asking_ = false;  // the fall's timer ran when the way on was asked
  PlayerRecord<StageRecords> records_{"ステージの記録", read_stage_records, write_stage_records};
  bool helped_ = false;  // the try in play has had a hint or an undo
  std::array<bool, last_stage + 1> demonstrated_{};  // shown in this run
  // The releases of the stage in play, its start first.
  std::vector<Play> undo_points_;
  bool think_time_ = false;
  bool untouched_ = false;   // the released atom has not been steered or dropped
  bool told_think_ = false;  // a landing by the clock has told of time to think
  bool menu_open_ = false;
  bool fell_before_menu_ = false;
  std::array<bool, last_stage + 1> lost_stages_{};  // a try lost in this run ([0]: of the given stage)
  std::optional<int> finished_stage_;      // the last stage cleared or lost
  std::uint32_t finished_setup_ = 0;       // the set-up of the last stage cleared
  struct Demonstration {
    int stage;
    std::vector<StageMove> moves;
    std::size_t move = 0, key = 0;  // the next step
    bool cleared = false;           // back to the start at the next step
    CourseRecord stage_cleared;  // the player's, kept from the demonstration's clear
  };
  std::optional<Demonstration> demo_;
  // The stage given whole last, stage 0 of quota mode.
  struct GivenStage {
    StageRecord stage;
    std::string title;
    bool cleared = false;
    std::optional<MadePuzzleFacts> made;  // a made puzzle's
    std::optional<CalendarDay> day;       // the puzzle of this day's
  };
  std::optional<GivenStage> given_;
  bool given_clear_told_ = false;  // cleared; the step that cleared it offers what comes next
  // Whether a stage given whole could start now; from a menu, whether its
  // item may give one (the game menu's under the rule of ノルマ).
  bool can_give_stage() const;
  bool menu_may_give_stage() const;
  bool play_given(GivenStage given);
  // The game menu's items that start quota mode.
  void offer_quota_items(bool allowed);
  void after_given_clear();
  void end_given_stage();
  // Puzzles made on demand.
  PuzzleMaker* maker_ = nullptr;
  PuzzleChoice puzzle_choice_;
  // The order of the dialog's next puzzle, made ahead while this one is
  // played, for the same choice again.
  std::optional<PuzzleOrder> next_order_;
  std::uint64_t fresh_seed();
  PlayerRecord<DailyClears> daily_clears_{"今日の問題の記録", read_daily_clears, write_daily_clears};
  // `ahead`: once this puzzle is in play, the next of its kind is made.
  void open_new_puzzle(NewPuzzleDialog dialog);
  bool start_making(const PuzzleOrder& order, std::optional<CalendarDay> day, bool ahead = false);
  void close_new_puzzle();
  void record_daily_clear();
  void mark_daily_item();  // today's puzzle checked once cleared
  // A box while the fall waits, as behind the announcement shown again.
  Answer ask_holding_fall(const MessageBox& box);
};

}  // namespace pirukan
