#pragma once
// The window tests run on Qt's offscreen platform (see CMakeLists.txt).
#include <QGuiApplication>
#include <QtTest>

namespace pirukan::testing {

// The offscreen platform warns on showing a fixed-size window, which it
// cannot pass on to a window manager; the warning says nothing about us.
inline void expect_fixed_size_warning() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
}

}  // namespace pirukan::testing
