/*
 * Builds a goal's sentence from its type and target, taking a molecule's caption from the
 * settings.
 */
#include "modes/goal_words.h"

#include "molecules/catalogue.h"
#include "windows/settings_dialog.h"

namespace pirukan {

std::string goal_words(GoalType type, int target, const 設定& settings, int last_kind) {
  switch (type) {
    case GoalType::clear:
      return "全消しすべし。";
    case GoalType::chain:
      return std::to_string(target) + "連鎖すべし。";
    case GoalType::molecule:
      // Negative targets also give empty, so settings.name only ever sees 0..last_kind.
      if (target < 0 || target > last_kind) return "";
      return settings.name(target) + (target == kind::水素核融合 ? "を起こすべし。" : "を発生させるべし。");
    default:
      return "";
  }
}

}  // namespace pirukan
