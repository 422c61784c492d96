#pragma once

#include "core/PadSettings.h"
#include "core/PlaySettings.h"
#include "video/WindowSettings.h"

// Everything the settings file remembers: the window's choices, how the game plays, and how
// a gamepad plays it.
struct Settings {
    WindowSettings window;
    PlaySettings play;
    PadSettings pad;
};
