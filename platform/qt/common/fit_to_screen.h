#pragma once
// Every window fits its screen, at any scale factor: a window whose client
// area (in twips) with its menu bar, status line and title bar would not
// fit the screen's available area is drawn at a lower resolution, all its
// places and fonts alike, so that the whole of it shows.
#include <QSize>

#include "platform/controls/label.h"

class QWidget;

namespace pirukan::qt {

// The share (at most 1) of its designed size that a window of `needed`
// logical pixels can have on `available` ones.
double fit_factor(QSize needed, QSize available);

// The resolution at which to draw `window`'s client area: its screen's
// logical resolution, or less where the window would not fit. `extra` is
// what the window adds below or above the client area (menu bar, status
// line); the title bar and the frame are allowed for here.
int fitting_dpi(const QWidget& window, const Rect& client_area, int extra_height);

// The height of a menu bar (or a status line) in the window's font.
int menu_bar_height(const QWidget& window);

}  // namespace pirukan::qt
