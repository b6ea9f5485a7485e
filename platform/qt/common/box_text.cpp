#include "platform/qt/common/box_text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace pirukan::qt {
namespace {
// The longest head of `line` that fits, ending at a line-break opportunity
// when there is one, else at a character boundary; at least one character.
qsizetype fitting_head(const QString& line, const QFontMetrics& metrics, int width) {
  QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, line);
  qsizetype fits = 0;
  for (qsizetype at = chars.toNextBoundary(); at > 0; at = chars.toNextBoundary()) {
    if (metrics.horizontalAdvance(line.left(at)) > width) break;
    fits = at;
  }
  if (fits == 0) {
    chars.toStart();
    return std::max<qsizetype>(chars.toNextBoundary(), 1);
  }
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line);
  breaks.setPosition(fits);
  if (breaks.isAtBoundary()) return fits;
  const qsizetype before = breaks.toPreviousBoundary();
  return before > 0 ? before : fits;
}
}  // namespace

QString wrapped_to_width(const QString& text, const QFontMetrics& metrics, int width) {
  QStringList out;
  for (QString line : text.split(u'\n')) {
    while (metrics.horizontalAdvance(line) > width) {
      const qsizetype head = fitting_head(line, metrics, width);
      out << line.left(head).trimmed();
      line = line.mid(head);
    }
    out << line;
  }
  return out.join(u'\n');
}

int box_text_width(const QWidget* near) {
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  // Room for the icon, the margins and the frame beside the text.
  return screen ? screen->availableGeometry().width() * 2 / 3 : 640;
}

}  // namespace pirukan::qt
