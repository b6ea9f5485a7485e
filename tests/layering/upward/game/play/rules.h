#pragma once
// A rule of the play engine that reaches up into the main window.
#include "game/main_window.h"
