#pragma once
// The installed substitutes run wider and taller than the fonts the windows
// were designed with, so a text may need more room than its place gives.
// Its control's font then shrinks in small steps, to no less than 60 % of
// the designed size, until the text fits; the text itself never changes.
#include <QFont>

class QAbstractButton;
class QLabel;

namespace pirukan::qt {

struct LabelFit {
  QFont font;
  // A single line drawn smaller keeps the designed baseline where it can,
  // so that a shrunk "Cl" stands level with the "H" beside it.
  int top_margin = 0;
  // The text as shown: a label that wraps breaks it only between words,
  // at a space or after 、。！？：and closing brackets, never inside a word
  // ("危険人/物"); the breaks are made here, as line ends.
  QString text;
};

// The label's text in `room` (its place less its margins): on its one
// line, or on as many lines as the room holds when the label wraps.
LabelFit fit_label_text(const QLabel& label, const QFont& designed, QSize room);

// Whether a line may end after `c`.
bool line_may_break_after(QChar c);
// A line without the spaces at its end, which take no room there.
QString without_end_space(const QString& line);

// The room a check box's caption keeps from the end of its place, at 96 dpi.
inline constexpr int caption_clearance = 3;

// A check box's or option button's mark and caption in its place.
QFont fit_button_caption(const QAbstractButton& button, const QFont& designed);

}  // namespace pirukan::qt
