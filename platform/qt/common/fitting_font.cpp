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

LabelFit fit_label_text(const QLabel& label, const QFont& designed) {
  const QString text = label.text();
  const double width = label.width(), height = label.height();
  if (label.wordWrap()) {
    auto fits = [&](const QFont& f) {
      const QFontMetricsF m(f);
      const QRectF lines = m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text);
      const int count = std::max(1, int(std::lround(lines.height() / m.lineSpacing())));
      const double ink_bottom = m.ascent() + m.tightBoundingRect(text).bottom();
      return lines.width() <= width && (count - 1) * m.lineSpacing() + ink_bottom <= height;
    };
    return {shrunk_to_fit(designed, fits), 0};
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
  return {f, top_margin(QFontMetricsF(f))};
}

QFont fit_button_caption(const QAbstractButton& button, const QFont& designed) {
  const bool radio = qobject_cast<const QRadioButton*>(&button);
  const QStyle& s = *button.style();
  const int mark = s.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                 nullptr, &button);
  const int gap = s.pixelMetric(
      radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
  return shrunk_to_fit(designed, [&](const QFont& f) {
    const QFontMetricsF m(f);
    return mark + gap + m.horizontalAdvance(button.text()) <= button.width() &&
           m.tightBoundingRect(button.text()).height() <= button.height();
  });
}

}  // namespace pirukan::qt
