// What the desktop platforms (X11, Windows) share: a window of their own that shows a
// frame when the buffers are swapped, a loop of their own, and no page around the game.
#include "platform/Platform.h"

#include "core/KeyMap.h"
#include "core/Log.h"
#include "platform/WindowManager.h"

#include <SDL_keysym.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace fs = std::filesystem;

static_assert(KeyMap::KEY_ESCAPE == SDLK_ESCAPE && KeyMap::KEY_UP == SDLK_UP &&
                  KeyMap::KEY_DOWN == SDLK_DOWN && KeyMap::KEY_RIGHT == SDLK_RIGHT &&
                  KeyMap::KEY_LEFT == SDLK_LEFT && KeyMap::KEY_F11 == SDLK_F11,
              "the fixed keys are SDL 1.2's");

// the links followed to the file itself, at most (as the kernel follows them)
static const int MAX_LINKS = 40;

// The game's own frame loop: each step drawn, and spun out to its full length.
void Platform::RunGame(const GameLoop& loop) {
    while (loop.start()) {
    }
    while (loop.step(true, loop.stepMs)) {
    }
    loop.end();
}

void Log::Write(const std::string& text) {
    std::cout << text << std::endl;
}

// the file a path names, through any symbolic links
static fs::path FileItself(const fs::path& path) {
    fs::path file = path;
    std::error_code error;
    for (int links = 0; links < MAX_LINKS && fs::is_symlink(file, error); ++links) {
        file = file.parent_path() / fs::read_symlink(file, error);
    }
    return file;
}

bool Platform::ReplaceContents(const std::string& path, const std::string& text, std::string& reason) {
    const fs::path target = FileItself(path);
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    const fs::path aside = target.string() + ".new-" + std::to_string(ProcessId());
    reason.clear();
    if (!WriteSynced(aside.string(), text)) {
        fs::remove(aside, error);
        return false;
    }
    const fs::file_status old = fs::status(target, error);
    if (fs::exists(old)) {
        fs::permissions(aside, old.permissions(), error);
    }
    fs::rename(aside, target, error);
    if (error) {
        reason = error.message();
        fs::remove(aside, error);
        return false;
    }
    return true;
}

void Platform::GreetPage() {}

void Platform::TellPaused(bool) {}

void Platform::TellError(const Saying&) {}

// SDL 1.2's own numbering
int Platform::Sdl12Symbol(int symbol) {
    return symbol;
}

bool Platform::ReadsJoysticks() {
    return true;
}

bool Platform::SwapShowsFrame() {
    return true;
}

bool QueryWindowManager(SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) == -1) {
        Log::Line("Could not retrieve window manager information " + Log::SdlReason());
        return false;
    }
    return true;
}
