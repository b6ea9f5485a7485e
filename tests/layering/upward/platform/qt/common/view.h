#pragma once
// A general Qt view that reaches up into the game's views.
#include "platform/qt/game/main_view.h"
