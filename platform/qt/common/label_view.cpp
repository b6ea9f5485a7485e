#include "platform/qt/common/label_view.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "platform/qt/common/fitting_font.h"
#include "platform/qt/common/japanese_ui.h"
#include "platform/qt/common/twips.h"

namespace pirukan::qt {
namespace {
QColor to_qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

Qt::Alignment to_alignment(Align a) {
  // Labels draw their text from the top edge down.
  switch (a) {
    case Align::centre: return Qt::AlignTop | Qt::AlignHCenter;
    case Align::right: return Qt::AlignTop | Qt::AlignRight;
    case Align::left: break;
  }
  return Qt::AlignTop | Qt::AlignLeft;
}
}  // namespace

LabelView::LabelView(QWidget* parent, int dpi) : label_(new OutlinedLabel(parent)), dpi_(dpi) {
  label_->setTextFormat(Qt::PlainText);
}

void LabelView::apply(const Label& m) {
  if (shown_ && *shown_ == m) return;
  const bool first = !shown_;
  const bool new_text = first || m.text != shown_->text || m.font.family != shown_->font.family;
  if (new_text) text_ = text_for_font(m.text, m.font.family);
  if (first || m.colour != shown_->colour || m.background != shown_->background) {
    // A palette, not a style sheet: it repaints just this label and keeps
    // its colours when the window is disabled.
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, to_qcolor(m.colour));
    if (m.background) p.setColor(QPalette::Window, to_qcolor(*m.background));
    label_->setPalette(p);
    label_->set_outlined(needs_outline(to_qcolor(m.colour)));
  }
  // An opaque background is drawn behind text only: the empty falling atom
  // left on the board when a game ends must not hide the cell below it.
  if (const bool fill = m.background && !m.text.empty(); label_->autoFillBackground() != fill)
    label_->setAutoFillBackground(fill);
  const bool new_place = first || m.place != shown_->place;
  if (new_place) label_->setGeometry(twips_to_px(m.place, dpi_));
  const bool new_font = first || m.font != shown_->font;
  if (new_font) {
    const QString family = designed_font(m.font.family);
    designed_ = QFont(fixed_pitch_ ? fixed_pitch_twin(family) : family);
    // A window drawn smaller to fit its screen draws its fonts smaller too.
    designed_.setPointSizeF(m.font.points * dpi_ / label_->logicalDpiY());
    designed_.setBold(m.font.bold);
    // Unhinted outlines keep the designed proportions, and running the
    // fonts' hinting programs was a tenth of drawing the first window.
    designed_.setHintingPreference(QFont::PreferNoHinting);
  }
  if (new_place || new_font) {
    // The designed fonts set their lines one em apart: a place nearly two
    // ems high was made for several lines, a lower one for a single line,
    // which must never break onto a second line that the place hides.
    // Measured in twips (a point is 20), so that a window drawn smaller to
    // fit its screen decides as at its designed size.
    label_->setWordWrap(m.place.height >= 1.9 * m.font.points * 20);
  }
  if (new_text || new_place || new_font) fit();
  if (first || m.align != shown_->align) label_->setAlignment(to_alignment(m.align));
  if (first || m.visible != shown_->visible) label_->setVisible(m.visible);
  shown_ = m;
}

void LabelView::use_fixed_pitch() {
  fixed_pitch_ = true;
  shown_.reset();  // the font is made anew at the next apply
}

void LabelView::keep_clear(QMargins clear) {
  if (clear == clear_) return;
  clear_ = clear;
  if (shown_) fit();
}

void LabelView::prefer_room(QMargins clear) {
  if (preferred_ == clear) return;
  preferred_ = clear;
  if (shown_) fit();
}

void LabelView::fit() {
  // The window's side edges: a text that reached them would touch the
  // frame. (A line's own leading keeps it off the top and the bottom.)
  const int edge = int(std::lround(edge_margin * dpi_ / 96.0));
  const QRect place = label_->geometry();
  const int window = label_->parentWidget()->width();
  QMargins keep(std::max({clear_.left(), edge - place.left(), 0}), clear_.top(),
                std::max({clear_.right(), place.right() + 1 - (window - edge), 0}), clear_.bottom());
  label_->setText(text_);
  LabelFit fit = fit_label_text(*label_, designed_, place.size().shrunkBy(keep));
  if (preferred_) {
    const QMargins narrow(std::max(keep.left(), preferred_->left()), std::max(keep.top(), preferred_->top()),
                          std::max(keep.right(), preferred_->right()),
                          std::max(keep.bottom(), preferred_->bottom()));
    const QSize room = place.size().shrunkBy(narrow);
    LabelFit inside = fit_label_text(*label_, designed_, room);
    const QFontMetricsF m(inside.font);
    double widest = 0;
    for (const QString& line : inside.text.split(u'\n')) widest = std::max(widest, m.horizontalAdvance(line));
    if (widest <= room.width()) {
      fit = std::move(inside);
      keep = narrow;
    }
  }
  if (fit.text != text_) label_->setText(fit.text);
  label_->setFont(fit.font);
  label_->setContentsMargins(keep.left(), keep.top() + fit.top_margin, keep.right(), keep.bottom());
}

}  // namespace pirukan::qt
