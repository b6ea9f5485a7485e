// Quota mode: setting up a stage from its record, choosing a stage, the
// fixed sequence of falling pieces and clearing a stage.
#include "datafiles/field_reader.h"
#include "datafiles/stage_file.h"
#include "game/play/play.h"

namespace pirukan {

void Play::ノルマデータ読み込み(const StageRecord& r) {
  board.clear();
  for (int i = 0; i < cell_count; ++i) board.set(i, r.board[i]);
  const int count = r.falling_count();
  for (int i = 1; i <= 3; ++i) {
    const std::string_view piece = i <= count ? std::string_view(r.falling_list[i - 1]) : "";
    board.set(43 - i, piece.empty() ? diamond : piece);
  }
  atom_pool.fill(diamond_code);
  for (int i = 4; i <= count; ++i) atom_pool[i - 4] = board.code_of(r.falling_list[i - 1]);
  falling_count = std::uint8_t(count);
  goal_type = r.goal_type;
  goal_target = std::uint8_t(r.goal_target);
  stage_comment_ = r.stage_comment;
  stage_drop_text_ = r.stage_drop_text;
  for (int x = 1; x <= columns; ++x) next_free_row[x] = std::int16_t(r.next_free_row[x - 1]);
}

bool Play::ノルマモード関係() {
  try {
    ノルマデータ読み込み(stages_->stage(goal_number));  // whole, before anything changes
  } catch (const DataFileError& e) {
    // The player's cleared stages and options live in memory until quit:
    // the quota game ends, the program goes on.
    clocks_.fall = false;
    abandon_resolution();
    ask(e.what(), Icon::critical);
    ゲームオーバー();
    return false;
  }
  fall_x = release_column;
  fall_y = release_row;
  fall_step = 0;
  falling_in_beaker = true;
  fall_suppression = 1000;
  apply_fall_suppression();
  set_energy(0);
  falling_next = 0;
  landings = 0;
  ++stage_setups;
  clocks_.fall = false;
  abandon_resolution();
  指令発動();
  // The last stage's molecule or clear would otherwise stand over this
  // stage's announcement, as if it belonged to it.
  show(Display::message, "");
  ask(stage_announcement());
  ask("準備ができたらOKを押して下さい。");
  // A stage whose middle column is already full ends the game at once, as
  // column 3 filling up does in play: no atom could fall.
  if (next_free_row[release_column] == rows + 1) {
    ゲームオーバー();
    return false;
  }
  // Also after a goal met inside a resolution, so that an activation of
  // the window resumes this fall.
  falling_active = true;
  clocks_.fall = true;
  return true;
}

std::string Play::stage_announcement() const {
  std::string text = given_title_;
  if (!plays_given_stage()) {
    text = "ステージ" + std::to_string(goal_number);
    if (stage_cleared_.at(goal_number)) text += "(クリア済み)";
  }
  text += "\r\n" + stage_comment_ + "\r\n" + stage_drop_text_;
  // Without command mode the goal label is hidden and the goal would be
  // said nowhere.
  if (!options_->command_mode)
    if (const std::string words = goal_words(); !words.empty()) text += "\r\n" + words;
  // An unchecked kind is never recognised: the stage cannot be cleared. A
  // fluorine kind greyed out while fluorine atoms are off but still checked
  // is recognised, so its stage can be cleared with the stage's own fluorine.
  if (goal_type == GoalType::molecule && goal_target <= last_molecule_kind &&
      !options_->kinds.enabled(goal_target))
    text += "\r\n※" + options_->names[std::size_t(goal_target)] +
            "は設定で発生しないようになっているため、設定で発生するようにするまでこのステージはクリアできません。";
  return text;
}

void Play::abandon_resolution() {
  clocks_.pass = false;
  clocks_.frame = false;
  clocks_.pass_interval = 1;
  animation_tick = 0;
  vanish_target = 0;
  vanish_registered = 0;
  pending_bonus = 0;
  ++resolution_epoch_;
}

bool Play::ステージ選択(int stage) {
  if (!clocks_.fall && !paused) return false;
  paused = false;
  falling_active = true;
  goal_number = std::uint8_t(stage);
  if (!ノルマモード関係()) return true;
  goal_armed = false;
  指令発動();
  return true;
}

PieceCode Play::next_stage_piece() {
  const PieceCode piece = atom_pool[falling_next];
  ++falling_next;
  // Signed: a list of fewer than three pieces is used up at once.
  if (int(falling_next) >= int(falling_count) - 3) {
    atom_pool.fill(diamond_code);
    falling_count = 23;
    falling_next = 0;
  }
  return piece;
}

void Play::stage_cleared_step() {
  clocks_.fall = false;
  last_turn = Turn::stage_cleared;
  report(Report::turn(Report::Kind::stage_cleared, goal_number));
  if (halts()) {
    // Whatever of the resolution still runs stops where it is.
    abandon_resolution();
    return;
  }
  if (plays_given_stage()) {
    // No stage of the course follows: play stops on the cleared board,
    // and whoever gave the stage offers what comes next.
    falling_active = false;
    molecule_found = true;
    abandon_resolution();
    return;
  }
  stage_cleared_.at(goal_number) = true;
  goal_number = std::uint8_t(goal_number + 1);
  if (goal_number > last_quota_stage_) goal_number = 1;
  bool course = true;
  for (int n = 1; n <= last_quota_stage_; ++n) course = course && stage_cleared_[n];
  if (course && !stage_cleared_[0]) {
    ask("おめでとうございます。");
    ask("全てクリアしました。");
    stage_cleared_[0] = true;
    ゲームオーバー();
    return;
  }
  if (!ノルマモード関係()) return;
  goal_armed = false;
  指令発動();
}

}  // namespace pirukan
