// Windows, where SDL 1.2 draws through WGL and its start-up layer owns the process entry.
#include "platform/Platform.h"

#include "core/Log.h"

#include "platform/WindowManager.h"

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>

// SDL makes a new WGL context at every change of video mode. A temporary context shares
// the old one's textures before the change and hands them to the new one after it.
static HGLRC contextBefore = nullptr;
static HGLRC temporary = nullptr;

// the Windows build carries no gettext: its texts stay English
void Platform::ChooseLanguage(const std::string&) {}

const char* Platform::Translate(const char* text) {
    return text;
}

// SDL's start-up layer has already sent standard output and standard error into files, and
// Windows sends no signal for a reader that goes away.
void Platform::PrepareProcess() {}

// %APPDATA%\travolk\settings
std::string Platform::SettingsPath() {
    const char* appData = getenv("APPDATA");
    if (appData && appData[0] != '\0') {
        return std::string(appData) + "\\travolk\\settings";
    }
    return "";
}

std::string Platform::CacheFolder() {
    const char* localAppData = getenv("LOCALAPPDATA");
    if (localAppData && localAppData[0] != '\0') {
        return std::string(localAppData) + "\\travolk";
    }
    return "";
}

unsigned long Platform::ProcessId() {
    return static_cast<unsigned long>(_getpid());
}

bool Platform::WriteSynced(const std::string& path, const std::string& text) {
    const int file = _open(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (file == -1) {
        return false;
    }
    const bool written =
        _write(file, text.data(), static_cast<unsigned>(text.size())) == static_cast<int>(text.size());
    const bool synced = written && _commit(file) == 0;
    return _close(file) == 0 && synced;
}

void Platform::PrepareVideoDriver() {}

// SDL 1.2 itself: each pad numbered as it numbers itself
bool Platform::UsesControllerLayout() {
    return false;
}

bool Platform::BeginModeChange() {
    SDL_SysWMinfo info;
    if (!QueryWindowManager(info)) {
        return false;
    }
    HDC device = GetDC(info.window);
    temporary = wglCreateContext(device);
    ReleaseDC(info.window, device);
    if (!temporary) {
        Log::Line("Could not create temporary rendering context");
        return false;
    }
    if (!wglShareLists(info.hglrc, temporary)) {
        Log::Line("Could not copy rendering context data");
        wglDeleteContext(temporary);
        return false;
    }
    contextBefore = info.hglrc;
    return true;
}

bool Platform::EndModeChange() {
    SDL_SysWMinfo info;
    info.hglrc = contextBefore; // when the query fails, the handle of the first one
    QueryWindowManager(info);
    bool shared = true;
    if (!wglShareLists(temporary, info.hglrc)) {
        Log::Line("Could not restore rendering context data");
        shared = false;
    }
    if (!wglDeleteContext(temporary)) {
        Log::Line("Could not delete temporary rendering context");
    }
    temporary = nullptr;
    return shared || wglGetCurrentContext() == contextBefore;
}
