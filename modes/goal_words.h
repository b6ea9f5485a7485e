#pragma once
// A goal in the words the goal label 指令表示 says it after its "面N：" or
// "指令N：" head.
#include <string>

#include "board/goal_type.h"

namespace pirukan {

class 設定;

// "全消しすべし。", "2連鎖すべし。", "水を発生させるべし。", "水素核融合を起こすべし。"
// (a molecule by its caption in the settings); empty for a goal that cannot
// be put in words: a type other than these three, a molecule number above
// last_kind.
std::string goal_words(GoalType type, int target, const 設定& settings, int last_kind);

}  // namespace pirukan
