#include "platform/qt/common/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace pirukan::qt {
namespace {
// The beaker is drawn on a 283 x 402 grid of its own, scaled to the picture
// control that holds it. The board cells stretch over it: column k starts at
// x = 41k - 0.5 and the rows run from y = 55 (top of row 8) to y = 388
// (bottom of row 1), so the glass encloses x 36..246 and y 26..392.
constexpr double beaker_width = 283, beaker_height = 402;
const QColor outline(58, 68, 84);
constexpr double rim_bottom = 19;
constexpr double wall_left = 33, wall_right = 249;  // centres of the walls' lines

void draw_beaker(QPainter& p) {
  // The grid's coordinates name pixel centres.
  p.translate(0.5, 0.5);
  p.setPen(QPen(outline, 3));
  p.setBrush(QColor(176, 192, 208, 242));
  p.drawRoundedRect(QRectF(QPointF(wall_left, 14), QPointF(wall_right, 395)), 10, 10);

  // The spout and the rim.
  p.setPen(QPen(outline, 2));
  p.setBrush(QColor(214, 226, 236));
  p.drawPolygon(QPolygonF({{30, 9}, {10, 3}, {8, 6}, {30, 19}}));
  p.drawRoundedRect(QRectF(QPointF(28, 8), QPointF(255, rim_bottom)), 4, 4);

  // Light on the glass.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 236, 244, 230));
  p.drawRect(QRectF(QPointF(36.5, 29.5), QPointF(41.5, 380.5)));
  p.drawRect(QRectF(QPointF(225.5, 39.5), QPointF(228.5, 372.5)));
  p.setPen(QPen(QColor(235, 242, 248), 1));
  p.drawLine(QPointF(36, 22), QPointF(36, 386));
  p.drawLine(QPointF(246, 22), QPointF(246, 386));

  // A long mark at the top of every row, a short one halfway.
  p.setPen(QPen(outline, 1));
  for (int k = 0; k <= 8; ++k) {
    const double y = 55 + k * 415 / 10;
    p.drawLine(QPointF(232, y), QPointF(245, y));
    if (k < 8) p.drawLine(QPointF(239, y + 21), QPointF(245, y + 21));
  }
}

// The icon is drawn on a 64 x 64 grid.
QPixmap icon_at(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 64.0, size / 64.0);
  p.translate(0.5, 0.5);
  const QColor ink(40, 52, 70);

  QPainterPath flask;
  flask.moveTo(25, 6);
  flask.lineTo(39, 6);
  flask.lineTo(39, 24);
  flask.lineTo(56, 52);
  flask.quadTo(59, 59, 51, 59);
  flask.lineTo(13, 59);
  flask.quadTo(5, 59, 8, 52);
  flask.lineTo(25, 24);
  flask.closeSubpath();
  p.setPen(QPen(ink, 2));
  p.setBrush(QColor(205, 225, 240, 230));
  p.drawPath(flask);

  QPainterPath liquid;
  liquid.moveTo(17, 40);
  liquid.lineTo(47, 40);
  liquid.lineTo(54, 52);
  liquid.quadTo(56, 57, 50, 57);
  liquid.lineTo(14, 57);
  liquid.quadTo(8, 57, 10, 52);
  liquid.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 170, 120));
  p.drawPath(liquid);
  p.setBrush(ink);
  p.drawRect(QRectF(QPointF(21.5, 3.5), QPointF(42.5, 8.5)));  // the stopper

  // Atoms: circles by centre and radius.
  p.setPen(QPen(ink, 1));
  const struct {
    double x, y, r;
    QColor colour;
  } atoms[] = {{32, 46, 5, QColor(230, 40, 40)}, {24, 44, 3, Qt::white}, {40, 44, 3, Qt::white},
               {30, 30, 3, QColor(40, 40, 230)}, {36, 18, 2, QColor(250, 230, 40)}};
  for (const auto& a : atoms) {
    p.setBrush(a.colour);
    p.drawEllipse(QPointF(a.x, a.y), a.r, a.r);
  }
  return pixmap;
}
}  // namespace

int BeakerPicture::rim_bottom_px() const {
  // The line's half width below the edge, and the half pixel of the grid.
  return y() + int(std::ceil((rim_bottom + 1.5) * height() / beaker_height));
}

int BeakerPicture::glass_left_px() const {
  // The line's half width inside the wall, and the half pixel of the grid.
  return x() + int(std::ceil((wall_left + 2) * width() / beaker_width));
}

int BeakerPicture::glass_right_px() const {
  return x() + int(std::floor((wall_right - 1) * width() / beaker_width)) - 1;
}

void BeakerPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(width() / beaker_width, height() / beaker_height);
  draw_beaker(p);
}

namespace {
QIcon icon_of_sizes(std::initializer_list<int> sizes) {
  QIcon icon;
  for (int size : sizes) icon.addPixmap(icon_at(size));
  return icon;
}
}  // namespace

// The sizes desktops ask for, at scale factors 1 to 2.
QIcon program_icon() { return icon_of_sizes({16, 24, 32, 48, 64, 96, 128, 256}); }
QIcon window_icon() { return icon_of_sizes({16, 24, 32, 48, 64, 96}); }

}  // namespace pirukan::qt
