// Quota mode's help on the board: the hint on request and the check after
// each landing whether the stage can still be cleared.
#include "game/main_window.h"
#include "platform/controls/beaker_places.h"

namespace pirukan {
namespace {
std::string hint_text(const Advice& a) {
  if (a.kind == Advice::Kind::no_way) return "この局面からはクリアできません。";
  if (a.kind == Advice::Kind::unknown) return "この局面の答えは見つかりませんでした。";
  const StageMove& next = a.moves.front();
  std::string keys;
  for (int key : next.keys) keys += (keys.empty() ? "" : "、") + vk::function_key_name(key);
  return "あと" + std::to_string(a.moves.size()) + "手：" +
         (keys.empty() ? "この原子は" : keys + "キーで変えてから") + std::to_string(next.column) + "列目へ";
}
}  // namespace

void メイン::set_advice(StageAdvice* advice) {
  advice_ = advice;
  menus.ヒント->enabled = advice != nullptr;
  offer_demonstration();
}

void メイン::set_dead_end_checks(bool on) {
  dead_end_checks_ = on;
  // Off: what was said goes, and an answer on its way is dropped.
  ++question_generation_;
  dead_end.reset();
  クリア判定表示.visible = false;
}

AdviceQuestion メイン::question() const { return {stage_in_play_, settings_record(), play.state()}; }

void メイン::ヒント_click() {
  // Only while a piece falls: during a resolution the board is not yet
  // where the next piece starts.
  if (!advice_ || !play.state().quota_mode || !play.clocks().fall || demo_ || way_asked_) return;
  helped_ = true;
  // The fall waits for the answer, which may come later, off the window's
  // thread; a landing or a new set-up meanwhile makes it stale.
  fell_before_asking_ = 落下タイマー.running();
  落下タイマー.stop();
  way_asked_ = true;
  const std::uint64_t generation = ++way_generation_;
  AdviceQuestion q = question();
  q.hint = true;
  advice_->ask_way_on(std::move(q), [this, generation](Advice a) { hint_answer(generation, std::move(a)); });
}

void メイン::hint_answer(std::uint64_t generation, Advice a) {
  if (generation != way_generation_) return;  // the board has moved on
  way_asked_ = false;
  hint = std::move(a);
  if (hint->kind == Advice::Kind::way) {
    ヒント列.place.left = beaker_cell_place(hint->moves.front().column, rows).left;
    ヒント列.visible = true;
    ヒント表示.stop();  // a new hint counts its seconds afresh
    ヒント表示.start();
  }
  ws_.ask({"ヒント", hint_text(*hint), Icon::information, Buttons::ok, Answer::ok});
  resume_fall();
}

void メイン::forget_way_question() {
  ++way_generation_;
  way_asked_ = false;
}

void メイン::resume_fall() {
  if (fell_before_asking_ && enabled && window_active && play.clocks().fall && !demo_) 落下タイマー.start();
}

void メイン::forget_stage_help() {
  ++question_generation_;
  forget_way_question();
  dead_end.reset();
  クリア判定表示.visible = false;
  ヒント列.visible = false;
  ヒント表示.stop();
}

void メイン::follow_play() {
  menus.問題を保存->enabled = play.plays_given_stage() && given_ && !demo_;
  if (play.state().stage_setups != seen_setups_) {
    seen_setups_ = play.state().stage_setups;
    seen_landings_ = play.state().landings;
    undo_points_.clear();
    helped_ = false;
    forget_stage_help();
    offer_demonstration();
  }
  keep_undo_point();
  if (play.state().landings == seen_landings_ || !play.state().quota_mode || !play.clocks().fall) return;
  seen_landings_ = play.state().landings;
  forget_way_question();
  // The hint was for the piece that has landed.
  ヒント列.visible = false;
  ヒント表示.stop();
  if (!advice_ || !dead_end_checks_ || demo_) return;
  const std::uint64_t generation = ++question_generation_;
  advice_->ask_clearable(question(), [this, generation](std::optional<bool> clearable) {
    dead_end_answer(generation, clearable);
  });
}

void メイン::dead_end_answer(std::uint64_t generation, std::optional<bool> clearable) {
  if (generation != question_generation_) return;  // the board has moved on
  // Once lost the stage stays lost: only a new set-up takes the line away.
  if (dead_end == true) return;
  dead_end = clearable ? std::optional(!*clearable) : std::nullopt;
  クリア判定表示.visible = dead_end == true;
}

}  // namespace pirukan
