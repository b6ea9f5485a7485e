// Quota mode: starting it, setting up a stage from its file, choosing a
// stage, the fixed sequence of falling pieces and clearing a stage.
#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "game/end_messages.h"
#include "game/main_window.h"
#include "modes/goal_words.h"

namespace pirukan {

void メイン::ノルマ_click() {
  for (MenuItem* item : {menus.二番目, menus.start, menus.ノルマ, menus.オプション}) item->enabled = false;
  set_energy(0);
  goal_number = 1;
  falling_active = true;
  goal_armed = true;
  quota_mode = true;
  time_match = false;
  score = 0;
  ランキング& r = ranking();
  r.Command1.enabled = false;
  r.結果表示->enabled = false;
  得点表示.visible = false;
  Label2.visible = false;
  menus.ステージ変更->visible = true;
  ノルマモード関係();
}

void メイン::ノルマデータ読み込み(int stage) {
  const StageRecord r = read_stage_for_game(data_dir_, stage);  // whole, before anything changes
  for (int i = 0; i < columns * rows; ++i) board.set(i, r.board[i]);
  const int count = r.falling_count();
  for (int i = 1; i <= 3; ++i) {
    const std::string piece = i <= count ? r.falling_list[i - 1] : "";
    board.set(43 - i, piece.empty() ? std::string(diamond) : piece);
  }
  atom_pool.fill(std::string(diamond));
  for (int i = 4; i <= count; ++i) atom_pool[i - 4] = r.falling_list[i - 1];
  falling_count = std::uint8_t(count);
  goal_type = r.goal_type;
  goal_target = std::uint8_t(r.goal_target);
  stage_comment = r.stage_comment;
  stage_drop_text = r.stage_drop_text;
  for (int x = 1; x <= columns; ++x) next_free_row[x] = std::int16_t(r.next_free_row[x - 1]);
}

bool メイン::ノルマモード関係() {
  try {
    ノルマデータ読み込み(goal_number);
  } catch (const DataFileError& e) {
    // The player's cleared stages and options live in memory until quit:
    // the quota game ends, the program goes on.
    落下タイマー.stop();
    abandon_resolution();
    ws_.ask({"", e.what(), Icon::critical, Buttons::ok, Answer::ok});
    ゲームオーバー();
    return false;
  }
  fall_x = 3;
  fall_y = 8;
  fall_step = 0;
  場所変換(fall_x, fall_y);
  temp_move(falling_atom, fall_left, fall_top);
  fall_suppression = 1000;
  apply_fall_suppression();
  set_energy(0);
  falling_next = 0;
  落下タイマー.stop();
  abandon_resolution();
  指令発動();
  ws_.ask({"", stage_announcement(), Icon::none, Buttons::ok, Answer::ok});
  ws_.ask({"", "準備ができたらOKを押して下さい。", Icon::none, Buttons::ok, Answer::ok});
  // Also after a goal met inside a resolution, so that an activation of
  // the window resumes this fall.
  falling_active = true;
  if (enabled && window_active) 落下タイマー.start();
  return true;
}

std::string メイン::stage_announcement() const {
  std::string text = "ステージ" + std::to_string(goal_number);
  if (stage_cleared.at(goal_number)) text += "(クリア済み)";
  text += "\r\n" + stage_comment + "\r\n" + stage_drop_text;
  // Without the goal label the goal would be said nowhere.
  if (!指令表示.visible)
    if (const std::string words = goal_words(goal_type, goal_target, settings_, last_molecule_kind); !words.empty())
      text += "\r\n" + words;
  // An unchecked kind is never recognised: the stage cannot be cleared. A
  // fluorine kind greyed out while fluorine atoms are off but still checked
  // is recognised, so its stage can be cleared with the stage's own fluorine.
  if (goal_type == GoalType::molecule && goal_target <= last_molecule_kind &&
      !settings_.enabled(goal_target))
    text += "\r\n※" + settings_.name(goal_target) +
            "は設定で発生しないようになっているため、設定で発生するようにするまでこのステージはクリアできません。";
  return text;
}

void メイン::abandon_resolution() {
  Timer2.stop();
  Timer3.stop();
  Timer2.set_interval(1);
  animation_tick = 0;
  vanish_target = 0;
  vanish_registered = 0;
  pending_bonus = 0;
  ++resolution_epoch;
}

bool メイン::ステージ選択(int stage) {
  if (!落下タイマー.running() && !paused) return false;
  paused = false;
  falling_active = true;
  goal_number = std::uint8_t(stage);
  if (!ノルマモード関係()) return true;
  goal_armed = false;
  指令発動();
  return true;
}

std::string メイン::next_stage_piece() {
  std::string piece = atom_pool[falling_next];
  ++falling_next;
  // Signed: a list of fewer than three pieces is used up at once.
  if (int(falling_next) >= int(falling_count) - 3) {
    atom_pool.fill(std::string(diamond));
    falling_count = 23;
    falling_next = 0;
  }
  return piece;
}

void メイン::stage_cleared_step() {
  落下タイマー.stop();
  ws_.ask({"", stage_cleared_message, Icon::none, Buttons::ok, Answer::ok});
  stage_cleared.at(goal_number) = true;
  if (goal_number >= 1 && goal_number <= last_stage) menus.stages[goal_number]->checked = true;
  goal_number = std::uint8_t(goal_number + 1);
  if (goal_number > last_quota_stage) goal_number = 1;
  bool course = true;
  for (int n = 1; n <= last_quota_stage; ++n) course = course && stage_cleared[n];
  if (course && !stage_cleared[0]) {
    ws_.ask({"", "おめでとうございます。", Icon::none, Buttons::ok, Answer::ok});
    ws_.ask({"", "全てクリアしました。", Icon::none, Buttons::ok, Answer::ok});
    stage_cleared[0] = true;
    ゲームオーバー();
    return;
  }
  if (!ノルマモード関係()) return;
  goal_armed = false;
  指令発動();
}

}  // namespace pirukan
