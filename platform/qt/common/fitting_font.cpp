#include "platform/qt/common/fitting_font.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace pirukan::qt {
namespace {
constexpr double step = 0.02, smallest = 0.6;

// The first font, from the designed size down, that `fits` accepts; the
// smallest one when none does.
template <class Fits>
QFont shrunk_to_fit(const QFont& designed, Fits fits) {
  QFont f = designed;
  for (double scale = 1 - step; !fits(f) && scale >= smallest; scale -= step)
    f.setPointSizeF(designed.pointSizeF() * scale);
  return f;
}
}  // namespace

bool line_may_break_after(QChar c) {
  static const QString after = QStringLiteral("、。，．！？：」』）)!?");
  return c.isSpace() || after.contains(c);
}

QString without_end_space(const QString& line) {
  qsizetype end = line.size();
  while (end > 0 && line[end - 1] == u' ') --end;
  return line.left(end);
}

namespace {
// The text broken into lines no wider than `width` where it may break; a
// piece between two breaks that is wider still stands on a line of its own.
QStringList broken_into_lines(const QString& text, const QFontMetricsF& m, double width) {
  QStringList pieces;
  QString piece;
  for (QChar c : text) {
    piece += c;
    if (line_may_break_after(c)) {
      pieces << piece;
      piece.clear();
    }
  }
  if (!piece.isEmpty()) pieces << piece;
  QStringList lines;
  QString line;
  for (const QString& p : pieces) {
    // A space that ends a line takes no room there.
    const QString joined = line + p;
    if (!line.isEmpty() && m.horizontalAdvance(without_end_space(joined)) > width) {
      lines << line;
      line = p;
    } else {
      line = joined;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}
}  // namespace

LabelFit fit_label_text(const QLabel& label, const QFont& designed, QSize room) {
  const QString text = label.text();
  const double width = room.width(), height = room.height();
  if (label.wordWrap()) {
    QString shown = text;
    auto fits = [&](const QFont& f) {
      const QFontMetricsF m(f);
      const QStringList lines = broken_into_lines(text, m, width);
      shown = lines.join(u'\n');
      double widest = 0;
      for (const QString& l : lines) widest = std::max(widest, m.horizontalAdvance(without_end_space(l)));
      const double ink_bottom = m.ascent() + m.tightBoundingRect(text).bottom();
      return widest <= width && (lines.size() - 1) * m.lineSpacing() + ink_bottom <= height;
    };
    const QFont f = shrunk_to_fit(designed, fits);
    fits(f);  // the breaks of the font chosen
    return {f, 0, shown};
  }
  // Labels draw from the top of their contents, a line's baseline one
  // ascent below it.
  const double designed_ascent = QFontMetricsF(designed).ascent();
  auto top_margin = [&](const QFontMetricsF& m) {
    const double room = height - m.ascent() - m.tightBoundingRect(text).bottom();
    return std::max(0, int(std::floor(std::min(designed_ascent - m.ascent(), room))));
  };
  auto fits = [&](const QFont& f) {
    const QFontMetricsF m(f);
    return m.horizontalAdvance(text) <= width &&
           top_margin(m) + m.ascent() + m.tightBoundingRect(text).bottom() <= height;
  };
  const QFont f = shrunk_to_fit(designed, fits);
  return {f, top_margin(QFontMetricsF(f)), text};
}

QFont fit_button_caption(const QAbstractButton& button, const QFont& designed) {
  const bool radio = qobject_cast<const QRadioButton*>(&button);
  const QStyle& s = *button.style();
  const int mark = s.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                 nullptr, &button);
  const int gap = s.pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  // Clear of whatever starts where its place ends (the next column's box).
  const double clear = caption_clearance * button.logicalDpiX() / 96.0;
  return shrunk_to_fit(designed, [&](const QFont& f) {
    const QFontMetricsF m(f);
    return mark + gap + m.horizontalAdvance(button.text()) + clear <= button.width() &&
           m.tightBoundingRect(button.text()).height() <= button.height();
  });
}

}  // namespace pirukan::qt
