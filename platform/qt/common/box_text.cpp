#include "platform/qt/common/box_text.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace pirukan::qt {
namespace {
constexpr QChar zero_width_space(0x200B);

// The run with a zero-width space wherever the next character would make
// the piece since the last one wider than `width`.
QString broken_run(const QString& run, const QFontMetrics& metrics, int width) {
  QString out;
  qsizetype piece_start = 0, last = 0;
  QTextBoundaryFinder chars(QTextBoundaryFinder::Grapheme, run);
  for (qsizetype at = chars.toNextBoundary(); at > 0; at = chars.toNextBoundary()) {
    if (at - piece_start > 1 && last > piece_start &&
        metrics.horizontalAdvance(run.mid(piece_start, at - piece_start)) > width) {
      out += run.mid(piece_start, last - piece_start) + zero_width_space;
      piece_start = last;
    }
    last = at;
  }
  return out + run.mid(piece_start);
}
}  // namespace

QString breakable(const QString& text, const QFontMetrics& metrics, int width) {
  QString out;
  qsizetype start = 0;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  for (qsizetype at = lines.toNextBoundary(); at > 0; at = lines.toNextBoundary()) {
    const QString run = text.mid(start, at - start);
    out += metrics.horizontalAdvance(run) > width ? broken_run(run, metrics, width) : run;
    start = at;
  }
  return out + text.mid(start);
}

int box_text_width(const QWidget* near) {
  const QScreen* screen = near ? near->screen() : QGuiApplication::primaryScreen();
  // A third of the screen leaves room for the icon, the margins and the
  // frame whatever width the box chooses.
  return screen ? screen->availableGeometry().width() / 3 : 320;
}

}  // namespace pirukan::qt
