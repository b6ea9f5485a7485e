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
};

// The label's text in its place: on its one line, or on as many lines as
// the place holds when the label wraps.
LabelFit fit_label_text(const QLabel& label, const QFont& designed);

// A check box's or option button's mark and caption in its place.
QFont fit_button_caption(const QAbstractButton& button, const QFont& designed);

}  // namespace pirukan::qt
