#pragma once
// A message box's text broken into lines that fit a width: a stage's hint
// may be a long line without a space, which a message box would show on
// one line wider than the screen.
#include <QFontMetrics>
#include <QString>

namespace pirukan::qt {

// Each line wider than `width` is broken where a line may break, or
// anywhere between two characters where it has no such place in reach.
QString wrapped_to_width(const QString& text, const QFontMetrics& metrics, int width);

// The width a message box's text may take on the screen of `near` (the
// primary screen when null).
int box_text_width(const class QWidget* near);

}  // namespace pirukan::qt
