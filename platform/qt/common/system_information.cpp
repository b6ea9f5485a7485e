#include "platform/qt/common/system_information.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace pirukan::qt {
namespace {
struct Program {
  const char* name;
  const char* argument;  // empty: none
};
// Dedicated information programs first, then the desktops' own pages.
constexpr Program programs[] = {
    {"hardinfo2", ""},
    {"hardinfo", ""},
    {"kinfocenter", ""},
    {"xfce4-about", ""},
    {"gnome-control-center", "info-overview"},
};
}  // namespace

bool start_system_information() {
  for (const Program& p : programs) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(p.name));
    if (path.isEmpty()) continue;
    QStringList arguments;
    if (*p.argument) arguments << QString::fromLatin1(p.argument);
    // No shell: the program and its arguments are passed as they are.
    return QProcess::startDetached(path, arguments);
  }
  return false;
}

}  // namespace pirukan::qt
