#pragma once
// Parts of a dump that every program's windows share.
#include <string>

#include "headless/window_system.h"
#include "platform/controls/menu.h"

namespace pirukan::sim {

// Every named menu item (an item of an array as name(index)) with its
// enabled, visible and checked state.
std::string menus_json(const MenuItem& bar);
// The boxes shown since the last call, with the answers they got.
std::string boxes_json(HeadlessWindowSystem& ws);

}  // namespace pirukan::sim
