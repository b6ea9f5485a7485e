#include "platform/qt/common/outlined_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace pirukan::qt {

bool needs_outline(const QColor& text) {
  return 0.299 * text.red() + 0.587 * text.green() + 0.114 * text.blue() > 160;
}

void OutlinedLabel::set_outlined(bool on) {
  if (on == outlined_) return;
  outlined_ = on;
  update();
}

void OutlinedLabel::paintEvent(QPaintEvent* e) {
  // Only a single line, which is what the atoms are; it is laid out as the
  // label would: from the top of its contents, aligned across.
  if (!outlined_ || text().isEmpty() || text().contains(u'\n')) {
    QLabel::paintEvent(e);
    return;
  }
  const QRect box = contentsRect();
  const QFontMetricsF m(font());
  const double width = m.horizontalAdvance(text());
  double x = box.left();
  if (alignment() & Qt::AlignHCenter) x += (box.width() - width) / 2;
  else if (alignment() & Qt::AlignRight) x = box.left() + box.width() - width;
  QPainterPath path;
  path.addText(x, box.top() + m.ascent(), font(), text());
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.strokePath(path, QPen(outline_colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(path, palette().color(QPalette::WindowText));
}

}  // namespace pirukan::qt
