#pragma once
// Measures of the fit checks: what of a control's text lies outside its
// place, in the font the control draws with.
#include <QAbstractButton>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <cstdint>
#include <string>

#include "platform/qt/common/fitting_font.h"
#include "platform/qt/common/label_view.h"

namespace pirukan::testing {

// The ink of one line of text, from the top of its line box.
inline QRectF ink(const QFont& font, const QString& text) {
  const QFontMetricsF m(font);
  return m.tightBoundingRect(text).translated(0, m.ascent());
}

// What does not fit, or an empty text when everything does. A label that
// wraps may take as many lines as its height holds; one that does not must
// hold the text on its one line.
inline QString overflow_of(const QLabel& label) {
  const QString text = label.text();
  if (text.isEmpty()) return {};
  const QFontMetricsF m(label.font());
  const QRect box = label.contentsRect();
  // A text keeps a margin to the side edges of its window.
  if (const QWidget* window = label.parentWidget()) {
    const int edge = qRound(qt::LabelView::edge_margin * label.logicalDpiX() / 96.0);
    const int left = label.x() + box.left(), right = label.x() + box.right() + 1;
    if (left < edge || right > window->width() - edge)
      return QString("the text's room %1..%2 reaches the window's edge").arg(left).arg(right);
  }
  if (label.wordWrap()) {
    // It breaks only between words, and each line fits, so that no break
    // of the label's own comes in between.
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
      if (i == 0 || !qt::line_may_break_after(text[i - 1]))
        return QString("a line breaks inside a word: \"%1\"").arg(text);
    for (const QString& line : text.split(u'\n'))
      if (m.horizontalAdvance(qt::without_end_space(line)) > box.width())
        return QString("\"%1\" is %2 px wide in %3").arg(line).arg(m.horizontalAdvance(line)).arg(box.width());
    const int lines = qRound(label.heightForWidth(box.width()) / m.lineSpacing());
    const double bottom = (lines - 1) * m.lineSpacing() + ink(label.font(), text).bottom();
    if (bottom > box.height())
      return QString("%1 lines need %2 px of %3").arg(lines).arg(bottom).arg(box.height());
    return {};
  }
  const double width = m.horizontalAdvance(text);
  if (width > box.width()) return QString("%1 px wide in %2").arg(width).arg(box.width());
  if (ink(label.font(), text).bottom() > box.height())
    return QString("%1 px high in %2").arg(ink(label.font(), text).bottom()).arg(box.height());
  return {};
}

// A check box or option button: its mark, the gap and the caption.
inline QString overflow_of(const QAbstractButton& button, int indicator_metric, int spacing_metric) {
  const QStyle& s = *button.style();
  const QFontMetricsF m(button.font());
  // Clear of what starts where its place ends.
  const double width = s.pixelMetric(QStyle::PixelMetric(indicator_metric), nullptr, &button) +
                       s.pixelMetric(QStyle::PixelMetric(spacing_metric), nullptr, &button) +
                       m.horizontalAdvance(button.text()) +
                       qt::caption_clearance * button.logicalDpiX() / 96.0;
  if (width > button.width()) return QString("%1 px wide in %2").arg(width).arg(button.width());
  if (ink(button.font(), button.text()).height() > button.height())
    return QString("%1 px high in %2").arg(ink(button.font(), button.text()).height()).arg(button.height());
  return {};
}

inline QString overflow_of(const QPushButton& button) {
  // The style's margin on either side of the caption.
  const double margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
  QString shown = button.text();  // without the & that marks the shortcut letter
  shown.replace("&&", "\x01").remove('&').replace('\x01', '&');
  const double width = QFontMetricsF(button.font()).horizontalAdvance(shown) + 2 * margin;
  if (width > button.width()) return QString("%1 px wide in %2").arg(width).arg(button.width());
  return {};
}

// The decimal number up to `largest` with the most digits that is widest in
// this font: `largest` itself, or its first digits followed by one lower
// digit and then the widest digits.
inline std::string widest_number(const QFont& font, std::int64_t largest) {
  const QFontMetricsF m(font);
  auto width = [&m](const std::string& s) { return m.horizontalAdvance(QString::fromStdString(s)); };
  auto widest_digit = [&](char below, bool leading) {
    char best = 0;
    for (char d = leading ? '1' : '0'; d < below; ++d)
      if (!best || width(std::string(1, d)) > width(std::string(1, best))) best = d;
    return best;
  };
  const std::string top = std::to_string(largest);
  std::string best = top;
  for (std::size_t i = 0; i < top.size(); ++i) {
    const char d = widest_digit(top[i], i == 0);
    if (!d) continue;
    std::string candidate = top.substr(0, i) + d;
    while (candidate.size() < top.size()) candidate += widest_digit('9' + 1, false);
    if (width(candidate) > width(best)) best = candidate;
  }
  return best;
}

}  // namespace pirukan::testing
