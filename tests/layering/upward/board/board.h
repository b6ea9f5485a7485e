#pragma once
// A base header that reaches up into the game and into Qt.
#include <QWidget>

#include "game/main_window.h"
