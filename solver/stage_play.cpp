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
  play_.listen(this);
  play_.stage_cleared.fill(false);
  try {
    play_.start_quota();
  } catch (const GameOver&) {
    over_at_start_ = true;
  }
  start_ = play_;
}

void StagePlay::report(const Report& r) {
  if (r.kind == Report::Kind::stage_cleared) throw StageCleared{};
  if (r.kind == Report::Kind::game_over) throw GameOver{};
}

StageRecord StagePlay::stage(int n) {
  if (n != 1) throw std::logic_error("a stage played alone has no other stage");
  return stage_;
}

bool StagePlay::convert(int key) {
  const std::int32_t before = play_.energy;
  play_.key(key, 0);
  return play_.energy != before;
}

Landing StagePlay::drop(int x) {
  try {
    if (!play_.drop_into(x)) return Landing::unreachable;
    if (!play_.settle()) throw std::logic_error("a resolution that does not end");
    return Landing::settled;
  } catch (const StageCleared&) {
    return Landing::cleared;
  } catch (const GameOver&) {
    return Landing::over;
  }
}

}  // namespace pirukan::solve
