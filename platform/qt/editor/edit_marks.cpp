#include "platform/qt/editor/edit_marks.h"

#include <QPainter>

namespace pirukan::qt {

EditMarks::EditMarks(QWidget& parent, std::function<Marks()> marks)
    : QWidget(&parent), marks_(std::move(marks)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(parent.rect());
  raise();
}

void EditMarks::sync() {
  Marks now = marks_();
  if (now.selected == shown_.selected && now.empty_slots == shown_.empty_slots) return;
  shown_ = std::move(now);
  update();
}

void EditMarks::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Pens centred on edges drawn inside the label's place: a mark never
  // spills onto a neighbour.
  p.setPen(QPen(slot_colour, 1, Qt::DashLine));
  for (const QRect& slot : shown_.empty_slots) p.drawRect(slot.adjusted(1, 1, -2, -2));
  if (!shown_.selected.isNull()) {
    p.setPen(QPen(selection_colour, 3));
    p.drawRect(QRectF(shown_.selected).adjusted(1.5, 1.5, -1.5, -1.5));
  }
}

}  // namespace pirukan::qt
