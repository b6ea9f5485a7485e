#pragma once
// An editor model that reaches into the game's windows.
#include "windows/about_box.h"
