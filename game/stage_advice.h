#pragma once
// What the game asks of a search over a quota stage: the shortest way on
// from the position on the board. The game core only asks; the search is
// the solver's, wired in by the programs that show the game, so that the
// core does not depend on it.
#include <functional>
#include <optional>
#include <vector>

#include "datafiles/settings_file.h"
#include "datafiles/stage_file.h"
#include "game/play/play_state.h"

namespace pirukan {

// One piece that lands: the conversion keys pressed while it falls, then
// the column it is dropped into.
struct StageMove {
  std::vector<int> keys;
  int column = 3;
  friend bool operator==(const StageMove&, const StageMove&) = default;
};

// A quota stage under the player's options, and the game in it as its
// falling piece is released (where the piece has been steered since does
// not count: the search starts from the top of column 3).
struct AdviceQuestion {
  StageRecord stage;
  SettingsRecord options;
  PlayState now;
  // Asked for a hint, which the player waits for: an answer that would take
  // long may be given up as unknown.
  bool hint = false;
};

struct Advice {
  // way: `moves` is one of the shortest ways to the goal; no_way: the goal
  // can no longer be met; unknown: a limit cut the search short.
  enum class Kind { way, no_way, unknown };
  Kind kind = Kind::unknown;
  std::vector<StageMove> moves;
};

class StageAdvice {
 public:
  virtual ~StageAdvice() = default;
  // The shortest way on, for a hint or a demonstration. Answers of both
  // kinds of question may come at once or later on the caller's thread; a
  // later question of a kind abandons the search of an earlier one of that
  // kind, whose answer may then never come.
  virtual void ask_way_on(AdviceQuestion q, std::function<void(Advice)> answered) = 0;
  // Whether the stage can still be cleared: answered with true or false, or
  // nullopt when a limit cut the search short.
  virtual void ask_clearable(AdviceQuestion q, std::function<void(std::optional<bool>)> answered) = 0;
};

}  // namespace pirukan
