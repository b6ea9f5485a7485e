#include "platform/qt/common/fitting_font.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace pirukan::qt {
namespace {
constexpr double step = 0.02, smallest = 0.6;
}  // namespace

QFont shrunk_to_fit(QFont designed, const std::function<bool(const QFont&)>& fits) {
  const double points = designed.pointSizeF();
  QFont f = designed;
  for (double scale = 1; scale >= smallest && !fits(f); scale -= step) f.setPointSizeF(points * scale);
  return f;
}

bool label_text_fits(const QLabel& label, const QFont& font) {
  const QString text = label.text();
  if (text.isEmpty()) return true;
  const QFontMetricsF m(font);
  // Labels draw from the top: the ink ends this far below a line's top.
  const double ink_bottom = m.ascent() + m.tightBoundingRect(text).bottom();
  if (!label.wordWrap())
    return m.horizontalAdvance(text) <= label.width() && ink_bottom <= label.height();
  const QRectF lines =
      m.boundingRect(QRectF(0, 0, label.width(), 1e6), Qt::TextWordWrap, text);
  const int count = qRound(lines.height() / m.lineSpacing());
  return lines.width() <= label.width() &&
         (count - 1) * m.lineSpacing() + ink_bottom <= label.height();
}

bool button_caption_fits(const QAbstractButton& button, const QFont& font) {
  const bool radio = qobject_cast<const QRadioButton*>(&button);
  const QStyle& s = *button.style();
  const int mark = s.pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                 nullptr, &button);
  const int gap = s.pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                                nullptr, &button);
  const QFontMetricsF m(font);
  return mark + gap + m.horizontalAdvance(button.text()) <= button.width() &&
         m.tightBoundingRect(button.text()).height() <= button.height();
}

}  // namespace pirukan::qt
