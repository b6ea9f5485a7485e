/*
 * Finds the main window's options menu by its caption and adds a checkable sound-effects item to
 * it. The window system is switched from the preferences before the item is made, so the first
 * check mark matches. Each toggle then switches the sounds and writes the new state back to the
 * preferences.
 */
#include "platform/qt/game/sound_switch.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "platform/qt/common/preferences.h"
#include "platform/qt/common/qt_window_system.h"
#include "platform/qt/game/main_view.h"

namespace pirukan::qt {

QMenu& options_menu(MainView& view) {
  // Only top-level menus are searched, and the caption must match exactly, mnemonic included.
  for (QAction* a : view.menuBar()->actions())
    if (a->menu() && a->text() == QStringLiteral("オプション(&O)")) return *a->menu();
  throw std::logic_error("the main window has no options menu");
}

QAction& add_sound_switch(MainView& view, QtWindowSystem& window_system, const QString& preferences) {
  // With no stored flag the sounds start on.
  window_system.set_sounds_on(Preferences::read(preferences).flag(sounds_key, true));
  QMenu& menu = options_menu(view);
  menu.addSeparator();
  QAction* sounds = menu.addAction(QStringLiteral("効果音(&E)"));
  sounds->setCheckable(true);
  sounds->setChecked(window_system.sounds_on());
  QObject::connect(sounds, &QAction::toggled, &view, [&window_system, preferences](bool on) {
    window_system.set_sounds_on(on);
    remember(preferences, [on](Preferences& p) { p.set(sounds_key, on); });
  });
  return *sounds;
}

}  // namespace pirukan::qt
