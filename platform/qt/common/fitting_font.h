#pragma once
// The installed substitutes run wider and taller than the fonts the windows
// were designed with, so a text may need more room than its place gives.
// Its control's font then shrinks in small steps, to no less than 60 % of
// the designed size, until the text fits; the text itself never changes.
#include <QFont>
#include <functional>

class QAbstractButton;
class QLabel;

namespace pirukan::qt {

QFont shrunk_to_fit(QFont designed, const std::function<bool(const QFont&)>& fits);

// Whether the label's text fits its place in this font: on its one line, or
// on as many lines as the place holds when the label wraps.
bool label_text_fits(const QLabel& label, const QFont& font);

// Whether a check box's or option button's mark and caption fit its place.
bool button_caption_fits(const QAbstractButton& button, const QFont& font);

}  // namespace pirukan::qt
