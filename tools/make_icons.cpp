// Writes the program icon as PNG files for the desktop's icon theme:
// OUT/<n>x<n>/apps/NAME.png for every size the icon is drawn at.
// Usage: make_icons OUT NAME
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <cstdio>

#include "platform/qt/common/artwork.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icons OUT NAME\n");
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QIcon icon = pirukan::qt::program_icon();
  for (const QSize& size : icon.availableSizes()) {
    const QString folder = QStringLiteral("%1/%2x%3/apps").arg(argv[1]).arg(size.width()).arg(size.height());
    const QString file = folder + QStringLiteral("/%1.png").arg(argv[2]);
    if (!QDir().mkpath(folder) || !icon.pixmap(size).save(file)) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
