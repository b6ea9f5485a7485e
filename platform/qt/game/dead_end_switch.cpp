/*
 * Sets the game's dead-end checks from the preferences, on when unset, and adds a checkable
 * options item that keeps the game and the preferences in step.
 */
#include "platform/qt/game/dead_end_switch.h"

#include <QAction>
#include <QMenu>

#include "platform/qt/common/preferences.h"
#include "platform/qt/game/main_view.h"
#include "platform/qt/game/sound_switch.h"

namespace pirukan::qt {

QAction& add_dead_end_switch(MainView& view, メイン& game, const QString& preferences) {
  game.set_dead_end_checks(Preferences::read(preferences).flag(dead_end_key, true));
  QAction* notice = options_menu(view).addAction(QStringLiteral("クリアできるか知らせる(&K)"));
  notice->setCheckable(true);
  notice->setChecked(game.dead_end_checks());
  // The preferences path is captured by value, so the lambda does not rely on the caller's string
  // living on.
  QObject::connect(notice, &QAction::toggled, &view, [&view, &game, preferences](bool on) {
    view.run([&] { game.set_dead_end_checks(on); });
    remember(preferences, [on](Preferences& p) { p.set(dead_end_key, on); });
  });
  return *notice;
}

}  // namespace pirukan::qt
