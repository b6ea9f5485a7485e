// The demonstration of a quota stage: one shortest solution played from the
// stage's start through the real keys, a step a second, then the stage at
// its start again for the player. The player's stages cleared stay as they
// were: the demonstration's clear is not theirs.
#include "game/main_window.h"

namespace pirukan {

std::optional<int> メイン::demonstrable_stage() const {
  if (!advice_ || !play.state().quota_mode) return std::nullopt;
  // The stage menus show while a quota game runs.
  if (!menus.ステージ変更->visible) return finished_stage_;
  const int n = play.state().goal_number;
  if (n == 0) return given_ && (given_->cleared || lost_stages_[0]) ? std::optional(0) : std::nullopt;
  if (n < first_stage || n > last_stage) return std::nullopt;
  if (play.cleared_stages()[std::size_t(n)] || lost_stages_[std::size_t(n)]) return n;
  return std::nullopt;
}

void メイン::offer_demonstration() { menus.お手本->enabled = demonstrable_stage().has_value(); }

void メイン::お手本_click() {
  if (demo_) return;
  const std::optional<int> shown = demonstrable_stage();
  if (!shown) return;
  const int stage = *shown;
  start_quota_at(stage);
  if (!play.state().quota_mode || !play.clocks().fall) return;  // the stage could not be set up
  follow_play();  // the new set-up makes older answers stale, not this one
  // The stage waits at its start for the answer, which may come later.
  fell_before_asking_ = true;  // the stage is set up to be played
  落下タイマー.stop();
  way_asked_ = true;
  const std::uint64_t generation = ++way_generation_;
  advice_->ask_way_on(question(), [this, generation, stage](Advice a) {
    demonstration_answer(generation, stage, std::move(a));
  });
}

void メイン::demonstration_answer(std::uint64_t generation, int stage, Advice a) {
  if (generation != way_generation_) return;  // the player went on meanwhile
  way_asked_ = false;
  if (a.kind != Advice::Kind::way) {
    resume_fall();
    ws_.ask({"お手本", "このステージのお手本は見つかりませんでした。", Icon::information, Buttons::ok, Answer::ok});
    return;
  }
  demo_ = Demonstration{stage, std::move(a.moves), 0, 0, false, play.cleared_stages()};
  demonstrated_.at(std::size_t(stage)) = true;
  落下タイマー.stop();
  お手本タイマー.start();
  発生物質表示.text = "お手本（Escで終わります）";
}

void メイン::demonstration_step() {
  Demonstration& d = *demo_;
  if (d.cleared || !play.state().quota_mode || play.state().goal_number != d.stage) {
    end_demonstration();
    return;
  }
  if (!play.clocks().fall) return;  // the board still resolves
  if (d.move == d.moves.size()) {  // played out without the clear: the rules disagree with the search
    end_demonstration();
    return;
  }
  const StageMove& m = d.moves[d.move];
  if (d.key < m.keys.size()) {
    play.key(m.keys[d.key++], 0);  // the play says the conversion on the message line
    return;
  }
  play.drop_into(m.column);
  ++d.move;
  d.key = 0;
}

void メイン::end_demonstration() {
  const Demonstration d = *demo_;
  お手本タイマー.stop();
  demo_.reset();
  play.put_cleared_stages(d.stage_cleared);
  for (int n = 1; n <= last_stage; ++n) menus.stages[n]->checked = play.cleared_stages()[n];
  start_quota_at(d.stage);
  // The fall's clock was on all along; only its timer waited.
  落下タイマー.set_running(play.clocks().fall && enabled && window_active);
}

}  // namespace pirukan
