#include "platform/qt/game/quota_comforts.h"

#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "game/main_window.h"
#include "platform/qt/common/preferences.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

void hold_fall_while_menus_open(MainView& view, メイン& game) {
  // Submenus open inside their menu: the fall waits from the first menu
  // shown until the last one hides. A menu hides before its chosen item
  // runs, so the item finds the fall as it was.
  auto open = std::make_shared<int>(0);
  for (QMenu* menu : view.menuBar()->findChildren<QMenu*>()) {
    QObject::connect(menu, &QMenu::aboutToShow, &view, [&view, &game, open] {
      if ((*open)++ == 0) view.run([&] { game.menu_shown(true); });
    });
    QObject::connect(menu, &QMenu::aboutToHide, &view, [&view, &game, open] {
      if (*open > 0 && --*open == 0) view.run([&] { game.menu_shown(false); });
    });
  }
}

void remember_think_time(メイン& game, const QString& preferences) {
  game.set_think_time(Preferences::read(preferences).flag(think_time_key, false));
  game.on_think_time_changed = [preferences](bool on) {
    remember(preferences, [on](Preferences& p) { p.set(think_time_key, on); });
  };
}

void remember_puzzle_choice(メイン& game, const QString& preferences) {
  const Preferences p = Preferences::read(preferences);
  PuzzleChoice c;
  // A value out of range (an older or a hand-edited file) keeps the default.
  if (const std::optional<int> goal = p.number(puzzle_goal_key); goal && *goal >= 0 && *goal < int(puzzle_goal_captions.size()))
    c.goal = *goal;
  if (const std::optional<int> level = p.number(puzzle_level_key); level && *level >= 0 && *level < int(puzzle_levels.size()))
    c.level = puzzle_levels[std::size_t(*level)];
  game.set_puzzle_choice(c);
  game.on_puzzle_choice_changed = [preferences](const PuzzleChoice& chosen) {
    remember(preferences, [chosen](Preferences& p) {
      p.set(puzzle_goal_key, chosen.goal);
      p.set(puzzle_level_key, int(chosen.level));
    });
  };
}

}  // namespace pirukan::qt
