// A stage given whole, not read from the data folder: a code pasted now, a
// made puzzle later. Quota mode plays it as stage 0, so that nothing of the
// course (its record, its check marks, its next stage) is touched by it.
#include "game/main_window.h"

namespace pirukan {

bool メイン::can_give_stage() const {
  const PlayState& now = play.state();
  // In quota mode a stage is changed between pieces, as from the stage
  // menus; a normal game is never broken off.
  return !demo_ && !(now.falling_active && (!now.quota_mode || (!play.clocks().fall && !now.paused)));
}

bool メイン::menu_may_give_stage() const {
  const PlayState& now = play.state();
  const bool between_games = !now.falling_active && menus.コードから遊ぶ->enabled;
  const bool between_pieces = now.quota_mode && now.falling_active && (play.clocks().fall || now.paused);
  return !demo_ && (between_games || between_pieces);
}

void メイン::offer_quota_items(bool allowed) {
  menus.ノルマ->enabled = menus.コードから遊ぶ->enabled = allowed;
  menus.新しい問題->enabled = menus.今日の問題[0]->enabled = allowed && maker_;
}

bool メイン::play_given_stage(const StageRecord& stage, std::string title) {
  return play_given(GivenStage{stage, std::move(title)});
}

bool メイン::play_given(GivenStage given) {
  if (!can_give_stage()) return false;
  if (way_asked_) forget_way_question();
  play.put_given_title(given.title);
  given_ = std::move(given);
  lost_stages_[0] = false;
  start_quota_at(0);
  return true;
}

void メイン::after_given_clear() {
  given_clear_told_ = false;
  // The course's next stage is not this stage's: the player chooses.
  const Answer again = ws_.ask({"", "この問題をもう一度遊びますか？\r\n（「いいえ」でノルマモードを終わります）",
                                Icon::question, Buttons::yes_no, Answer::yes});
  if (again == Answer::yes)
    start_quota_at(0);
  else
    end_given_stage();
}

void メイン::end_given_stage() {
  // As a game over, without its box: the board stays as cleared.
  menus_after_a_game();
}

}  // namespace pirukan
