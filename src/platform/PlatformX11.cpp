// Linux and the other systems where SDL 1.2 draws through X11 and GLX.
#include "platform/Platform.h"

#include "platform/WindowManager.h"

#include <GL/glx.h>
#include <SDL.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <libintl.h>
#include <unistd.h>

// X11 keeps the GLX context across a change of video mode, and GLX cannot make an existing
// context share another's textures; the context is compared to tell whether they survived.
static GLXContext contextBefore = nullptr;
// sdl12-compat's variable for SDL 2's game controllers; classic SDL 1.2 ignores it
static const char* const GAME_CONTROLLERS = "SDL12COMPAT_USE_GAME_CONTROLLERS";
// sdl12-compat numbers its own releases from 1.2.50 on
static const int COMPAT_FIRST_PATCH = 50;

// the game's message catalogs' name
static const char* const TEXT_DOMAIN = "travolk";

// The texts said to the player follow the locale as every program's do, through gettext:
// LANGUAGE, else LC_ALL, LC_MESSAGES or LANG. Only the messages' category is set, so
// numbers and the log read and write as ever.
void Platform::ChooseLanguage(const std::string& localeDir) {
    setlocale(LC_MESSAGES, "");
    bindtextdomain(TEXT_DOMAIN, localeDir.c_str());
    bind_textdomain_codeset(TEXT_DOMAIN, "UTF-8");
    textdomain(TEXT_DOMAIN);
}

const char* Platform::Translate(const char* text) {
    return gettext(text);
}

void Platform::PrepareProcess() {
    // A log reader that goes away (`travolk | head -n 1`) must not end the game: the write
    // fails, the log stream stops writing, and the game plays on.
    signal(SIGPIPE, SIG_IGN);
    // Started with standard output closed, the X connection that SDL opens would take its
    // number, and every log line would go into the X socket. The first free number is
    // taken, so filling 0, 1, 2 in order with /dev/null keeps them where they belong.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        }
    }
}

// The game's folder under an XDG base folder: $VARIABLE/travolk, or
// ~/FALLBACK/travolk when the variable is unset; empty without either.
static std::string XdgFolder(const char* variable, const char* fallback) {
    const char* base = getenv(variable);
    if (base && base[0] == '/') {
        return std::string(base) + "/travolk";
    }
    const char* home = getenv("HOME");
    if (home && home[0] != '\0') {
        return std::string(home) + "/" + fallback + "/travolk";
    }
    return "";
}

// $XDG_CONFIG_HOME/travolk/settings, or ~/.config/travolk/settings when it is unset
std::string Platform::SettingsPath() {
    const std::string folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? "" : folder + "/settings";
}

std::string Platform::CacheFolder() {
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

unsigned long Platform::ProcessId() {
    return static_cast<unsigned long>(getpid());
}

bool Platform::WriteSynced(const std::string& path, const std::string& text) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file == -1) {
        return false;
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file, text.data() + written, text.size() - written);
        if (count == -1 && errno != EINTR) {
            break;
        }
        written += count > 0 ? static_cast<size_t>(count) : 0;
    }
    const bool synced = written == text.size() && fsync(file) == 0;
    return close(file) == 0 && synced;
}

void Platform::PrepareVideoDriver() {
    // Without a reachable X display, SDL would fall back to its text-mode drivers, which
    // write terminal codes into the log and can never open an OpenGL window.
    setenv("SDL_VIDEODRIVER", "x11", 0);
    // The window's class (WM_CLASS) is how a desktop matches the window to the game's
    // desktop entry and icon; without it SDL names the class after the executable file.
    setenv("SDL_VIDEO_X11_WMCLASS", "travolk", 0);
    // The game brings its frame to any window size itself. sdl12-compat would otherwise
    // draw OpenGL into a picture of its own and scale that to the window, which changes the
    // colours of blended pixels that the game copies; classic SDL 1.2 ignores the variable.
    setenv("SDL12COMPAT_OPENGL_SCALING", "0", 0);
    // Pads come in SDL 2's game controller layout, the same for every known pad (the d-pad
    // as buttons, Start one number), rather than numbered as each device numbers itself.
    setenv(GAME_CONTROLLERS, "1", 0);
}

// the SDL in use is sdl12-compat, and its game controllers were asked for (by the game,
// unless the player chose otherwise)
bool Platform::UsesControllerLayout() {
    const char* asked = getenv(GAME_CONTROLLERS);
    return SDL_Linked_Version()->patch >= COMPAT_FIRST_PATCH && asked && strcmp(asked, "0") != 0;
}

bool Platform::BeginModeChange() {
    SDL_SysWMinfo info;
    if (!QueryWindowManager(info)) {
        return false;
    }
    contextBefore = glXGetCurrentContext();
    return true;
}

bool Platform::EndModeChange() {
    return glXGetCurrentContext() == contextBefore;
}
