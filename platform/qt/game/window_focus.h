#pragma once
// Hiding one of the game's windows hands the keyboard back to the window
// the player returns to, as a desktop does for an owned window: the topmost
// of the game's windows still shown and enabled, a secondary one before the
// main window. Without this, a desktop that does not choose a window of its
// own would leave every key of the game unheard.
#include <QWidget>

namespace pirukan::qt {

void hide_passing_focus(QWidget& window);

// A second start of the game: every window of this one comes up from behind
// other programs' windows or out of the task bar, and the one that takes
// the player's input gets the keyboard.
void bring_game_forward();

}  // namespace pirukan::qt
