/*
 * Plays one quota stage through the real play engine, with StagePlay serving as the engine's
 * listener and as its only stage source. The constructor applies the settings, starts quota mode,
 * notes whether the start is already game over and copies the game as start_. After that, convert
 * and drop press a key or drop into a column and report the engine's outcome.
 */
#include "stage_play.h"

#include <stdexcept>


namespace pirukan::solve {

StagePlay::StagePlay(const StageRecord& stage, const std::optional<SettingsRecord>& options)
    : stage_(stage), play_(options_, no_atoms_, *this), start_(play_) {
  if (options) {
    settings_.apply(*options);
  } else {
    settings_.set(settings_.F原子, 1);
    settings_.set(settings_.タイムアタック, 0);
    settings_.select(0);  // every molecule kind
  }
  options_ = play_options(settings_);
  play_.listen(this);
  play_.start_quota();
  over_at_start_ = play_.state().last_turn == Turn::game_over;
  play_.forget_turn();
  // The copy is taken only after quota mode has started, so start() is the game as its first piece
  // is released.
  start_ = play_;
}

StageRecord StagePlay::stage(int n) {
  if (n != 1) throw std::logic_error("a stage played alone has no other stage");
  return stage_;
}

bool StagePlay::convert(int key) {
  const std::int32_t before = play_.state().energy;
  play_.key(key, 0);
  // A refused key is told by unchanged energy, because every conversion that runs costs some.
  return play_.state().energy != before;
}

Landing StagePlay::drop(int x) {
  // Cleared first, so that the turn read below belongs to this drop and not to an earlier one.
  play_.forget_turn();
  if (!play_.drop_into(x)) return Landing::unreachable;
  if (!play_.settle()) throw std::logic_error("a resolution that does not end");
  switch (play_.state().last_turn) {
    case Turn::stage_cleared: return Landing::cleared;
    case Turn::game_over: return Landing::over;
    default: return Landing::settled;
  }
}

}  // namespace pirukan::solve
