#pragma once
// A message box's text made breakable: a stage's hint may hold a long run
// without a place where a line may break (a word of 500 letters), which a
// message box would show on one line wider than the screen.
#include <QFontMetrics>
#include <QString>

class QWidget;

namespace pirukan::qt {

// Each run between two places where a line may break that is wider than
// `width` gets such places (zero-width spaces) between its characters, so
// that the box wraps it as it wraps any other text.
QString breakable(const QString& text, const QFontMetrics& metrics, int width);

// The widest unbroken run a message box's text may hold on the screen of
// `near` (the primary screen when null).
int box_text_width(const QWidget* near);

}  // namespace pirukan::qt
