/*
 * Builds the error lines by adding the prefix and SDL's last error text, all sent through the
 * platform's Write.
 */
#include "core/Log.h"

#include <SDL.h>

void Log::Line(const std::string& text) {
    Write(text);
}

void Log::Error(const std::string& what) {
    Line(ERROR_PREFIX + what);
}

void Log::SdlError(const std::string& what) {
    Error(what + " " + SdlReason());
}

std::string Log::SdlReason() {
    return std::string("(") + SDL_GetError() + ")";
}
