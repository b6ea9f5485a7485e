#pragma once
// Qt key events in the terms of the game's key handler: virtual key codes
// and the Shift 1 / Ctrl 2 / Alt 4 modifier mask.
#include <Qt>
#include <optional>

class QKeyEvent;

namespace pirukan::qt {

// Empty for a key the game has no code for.
std::optional<int> virtual_key(const QKeyEvent& e);
int modifier_mask(Qt::KeyboardModifiers m);

}  // namespace pirukan::qt
