#pragma once
// A secondary window that reaches into the play.
#include "game/play.h"
