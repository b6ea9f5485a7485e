#pragma once
// The window tests run on Qt's offscreen platform (see CMakeLists.txt);
// helpers they share.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <QtTest>

namespace pirukan::testing {

// The offscreen platform warns on showing a fixed-size window, which it
// cannot pass on to a window manager; the warning says nothing about us.
inline void expect_fixed_size_warning() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
}

// A menu action by its caption, searched through every submenu.
inline QAction* find_action(QWidget& container, const QString& caption) {
  for (QAction* a : container.actions()) {
    // A greyed item may say after its caption why it is greyed.
    if (a->text() == caption || a->text().startsWith(caption + "　（")) return a;
    if (QMenu* sub = a->menu())
      if (QAction* found = find_action(*sub, caption)) return found;
  }
  return nullptr;
}

}  // namespace pirukan::testing
