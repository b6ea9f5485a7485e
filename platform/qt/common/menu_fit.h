#pragma once
// A menu bar keeps every title in sight: where its titles do not fit its
// width (a window drawn smaller to fit its screen, a menu shown for a
// mode), its font shrinks in small steps, to no less than 60 % of its own,
// rather than hide the last titles behind the bar's "»" button.
class QMenuBar;

namespace pirukan::qt {

// For a bar laid out at its window's width; again whenever a title shows
// or hides.
void fit_menu_bar(QMenuBar& bar);

// Whether every visible title lies within the bar.
bool menu_titles_fit(const QMenuBar& bar);

}  // namespace pirukan::qt
