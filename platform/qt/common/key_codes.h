#pragma once
// Qt key events in the terms of the core's key handlers: the virtual key
// codes and modifier mask of platform/key_codes.h.
#include <Qt>
#include <optional>

class QKeyEvent;

namespace pirukan::qt {

// Empty for a key the game has no code for.
std::optional<int> virtual_key(const QKeyEvent& e);
int modifier_mask(Qt::KeyboardModifiers m);

}  // namespace pirukan::qt
