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
#include <vector>

#include "board/atoms.h"
#include "board/board.h"
#include "datafiles/atom_table_file.h"
#include "datafiles/score_file.h"
#include "molecules/catalogue.h"
#include "molecules/search.h"
#include "platform/controls/label.h"
#include "game/main_menu.h"
#include "game/play_state.h"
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

class メイン : public PlayState {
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

  // ---- controls ----
  static constexpr Rect client_area{0, 0, 7380, 7365};
  static constexpr Rect ビーカー{0, 0, 4965, 6975};
  std::string caption = program_title;
  bool enabled = true;
  Label 発生物質表示, Label5, 指令表示, 残り時間表示, 連鎖数表示, Label7, Label4, エネルギー,
      Label9, 落下抑制度表示, Label2, 得点表示, Label3;
  // Fixed captions: Label5 "Next:", Label7 "連鎖", Label4 "エネルギー",
  // Label9 "落下抑制度", Label2 "点数:", Label3 the function-key line.
  MenuItem menu_bar;
  std::optional<frmAbout> about_box;  // from its first opening to a close request
  Timer 落下タイマー{"落下タイマー", 1000, false};
  Timer Timer2{"Timer2", 1, false};
  Timer Timer3{"Timer3", 1, false};
  Timer カウントタイマー{"カウントタイマー", 1000, false};
  Timer ダイヤの輝き{"ダイヤの輝き", 50, true};
  std::array<Timer*, 5> timers() {
    return {&落下タイマー, &Timer2, &Timer3, &カウントタイマー, &ダイヤの輝き};
  }
  std::vector<Label*> labels();  // every label, the board's included
  MainMenu menus;  // bound to menu_bar

  // ---- game state ----
  // (what play changes is the PlayState base)
  std::int16_t colour_scheme = 0;
  AtomTable atom_table;
  bool time_match = false;
  bool debug_mode = false;
  bool quota_mode = false;
  bool window_active = true;  // false while another program has the focus
  std::uint8_t last_quota_stage = 0;
  std::string stage_comment, stage_drop_text;  // the stage in play's two texts
  // Bumped when a stage set-up or a quota game over abandons the resolution
  // in progress: the pass that was running stops where it is.
  unsigned resolution_epoch = 0;
  // [1..39]: quota stage n cleared; [0]: the course completed; [40] is
  // carried along in the settings file.
  std::array<bool, 41> stage_cleared{};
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
  ランキング* ranking_window() { return ranking_open_ ? &*ranking_ : nullptr; }
  void destroy_ranking();
  unsigned ranking_builds() const { return ranking_builds_; }

  // ---- procedures ----
  void 色種変更(int scheme);
  void 場所変換(int x, int y);
  void temp_move(int index, int left, int top);
  void start();  // a normal game
  void 下();
  void 左();
  void 右();
  void 着地();
  void 判定();
  void hard_drop();
  double 乱数(double n) { return game_random_(n); }
  std::string draw_from_pool();
  void 詰める();
  void resolution_pass();  // a Timer2 tick
  // Runs the resolution in progress to its end without waiting, for the
  // tools that play faster than the clock: false when it still runs after
  // most_ticks ticks. Stops early when `stop` says so.
  bool settle(std::int64_t most_ticks = 100000, const std::function<bool()>& stop = {});
  void vanish_frame();     // a Timer3 tick
  void sparkle();          // a ダイヤの輝き tick
  void clock_tick();       // a カウントタイマー tick
  void 輝く_click();
  // Quota mode: the menu item ノルマ, the set-up of stage goal_number
  // (false when its file cannot be read: the quota game has ended), the
  // game's stage reader (throws DataFileError) and the choice of a stage by
  // menu or keypad (false when refused).
  void ノルマ_click();
  bool ノルマモード関係();
  void ノルマデータ読み込み(int stage);
  bool ステージ選択(int stage);
  void ステージ説明_click();  // the stage's announcement again
  void 指令発動();  // issue the goal: the stage's, or a new order
  void 指令達成();  // the goal is met
  void ゲームオーバー();
  // The end of a normal game: the ranking check, the results, and the
  // ranking window's way to them.
  void 優秀();   // ranks the score: the name entry for a place, else the ranking
  int qqq();     // the molecule set in play, its caption shown in the ranking
  void β();      // enters the typed name at its place and shows the ranking
  void 見せる();  // fills the result windows from the game's counts, then clears them
  void enable_results();
  void ランキング表示_click();  // Ctrl+R
  void ランキング変更(int half, int set);
  void ランキング初期化();
  void 終了();
  void オプション_click();  // opens the settings dialog
  // What the options change here, called by the settings dialog's handlers.
  void allow_quota(bool allowed);  // the menu item ノルマ
  void show_goal_display(bool shown);
  void flip_time_display(bool time_match_box);
  void set_sparkle(bool on);  // the menu item 輝く, the sparkle timer, diamonds back to black
  bool sparkling() const;
  // The settings file: read at load (throws DataFileError), written at a
  // confirmed quit (throws DataFileError when it cannot be written).
  void 設定データ読み込み();
  void 設定データ書き込み();
  void about_click();      // the menu item about: the about box, the game paused
  void close_about_box();  // the about box's close request: closed as by OK, destroyed
  void 得点追加(std::int64_t n);
  void set_energy(std::int64_t e);
  void apply_fall_suppression();  // to 落下タイマー and its display
  void カウント(int kind, std::int32_t bonus, std::int16_t drop, int cells);
  void 消滅(int x, int y);
  void refresh_pool();  // the pool level by the score

  // The random generators: the game's, and one for colours only.
  Random& game_random() { return game_random_; }
  Random& colour_random() { return colour_random_; }
  設定& settings() { return settings_; }
  WindowSystem& window_system() { return ws_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  void build_labels();
  void build_menu();
  void release_next_atom();
  bool run_key(int key, int mask);  // false: refused by its condition
  bool convert(int key);            // F4..F12
  void toggle_pause();
  void toggle_debug_mode();
  void time_up();
  void draw_order();
  void show_goal(const std::string& word);
  bool orderable(int kind) const;  // its box is checked and enabled
  void order_met();
  std::string stage_announcement() const;
  void abandon_resolution();
  std::string next_stage_piece();
  void stage_cleared_step();
  void move_sideways(int step);  // +1 right, -1 left
  void show_score();
  std::string kind_message(int kind) const;
  void energy_rule(std::int64_t gain);
  void fluorocarbon_warning();

  設定& settings_;
  WindowSystem& ws_;
  std::filesystem::path data_dir_;
  Random game_random_;
  Random colour_random_;
  // Kept after a close until the next build, so that a handler of the
  // window may close it.
  std::optional<ランキング> ranking_;
  bool ranking_open_ = false;
  unsigned ranking_builds_ = 0;
};

}  // namespace pirukan
