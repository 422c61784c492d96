// The browser: emscripten's SDL 1.2 over a canvas, drawn with WebGL (GpuWebGL.cpp). The
// browser owns the loop: at each animation frame the game takes the steps its clock says are
// due, the last of them drawn, and the browser shows that frame when the frame's callback
// returns.
#include "platform/PageContract.h"
#include "platform/Platform.h"
#include "platform/WebPage.h"

#include "core/Log.h"
#include "core/StepClock.h"
#include "core/StepRunner.h"
#include "core/Timer.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>
#include <vector>

// A frame runs at most this many steps; a backlog longer than this is dropped, so a page
// that was stalled or hidden resumes rather than races.
static const int MAX_STEPS_PER_FRAME = 4;
static const double MAX_BACKLOG_MS = 250;

static Platform::GameLoop game = {0, nullptr, nullptr, nullptr};
static StepClock stepClock(0, MAX_STEPS_PER_FRAME, MAX_BACKLOG_MS);
static StepRunner runner(nullptr, 0);
// every game's steps since the page loaded
static unsigned stepsTaken = 0;
// whether the browser runs the game's loop: from the start until the game ends
static bool looping = false;
// a key the page tapped, released once a step has read its press; 0 when none
static int tappedKey = 0;
// whether the page holds the game still (its editor open, its graphics lost)
static bool pageHolds = false;
// Whether the steps wait for the page's requests instead of the animation frames (a test's
// way to run the game): then the game's time goes on by the steps taken, so a seed and a
// count of steps replay the same game.
static bool clockHeld = false;

// The page's function of Module for one of the game's calls (PageContract::CALLS), if it
// has one, with a number.
EM_JS(void, CallPageFunction, (const char* named, int value), {
    var call = Module[UTF8ToString(named)];
    if (call) {
        call(value);
    }
});

static void CallPage(PageContract::Call call, int value = 0) {
    CallPageFunction(PageContract::CALLS[call].function, value);
}

// The page's function for a log line, with the line's text: its bytes decoded as UTF-8 in
// one piece (a line may hold a zero byte, as the desktop's does).
EM_JS(void, TellPageLine, (const char* named, const char* bytes, size_t length), {
    var call = Module[UTF8ToString(named)];
    if (call) {
        call(new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + length)));
    }
});

void Log::Write(const std::string& text) {
    TellPageLine(PageContract::CALLS[PageContract::CALL_LINE].function, text.data(), text.size());
}

// emscripten's SDL would end the game when the page unloads, with an unload handler. A game
// with nothing to save on its way out needs none, and one keeps the page out of the
// browser's back/forward cache (and is deprecated): the window takes no unload handler.
EM_JS(void, RefuseUnloadHandlers, (), {
    window.addEventListener = function(type, listener, options) {
        if (type != "unload") {
            EventTarget.prototype.addEventListener.call(this, type, listener, options);
        }
    };
});

// After the browser gave back the WebGL context it took away, empty: the names of what the
// game made in the old one (textures, shaders, buffers) are let go, so that the game makes
// them again in it (Gpu::Prepare, and its textures through Game::RenewGraphics).
EM_JS(void, ForgetOldContext, (), {
    GL.textures.fill(null);
    GL.programs.fill(null);
    GL.shaders.fill(null);
    GL.buffers.fill(null);
});

unsigned WebPage::StepsTaken() {
    return stepsTaken;
}

// the key as emscripten's SDL numbers the key of a keyboard event
EM_JS(int, BrowserKeySymbol, (int keyCode, int location),
      { return SDL.lookupKeyCodeForEvent({keyCode : keyCode, location : location}); });

int WebPage::KeySymbol(int keyCode, int location) {
    return Platform::Sdl12Symbol(BrowserKeySymbol(keyCode, location));
}

static void PushKey(int symbol, bool down) {
    SDL_Event event = {};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    SDL_PushEvent(&event);
}

void WebPage::PressKey(int symbol, bool down) {
    PushKey(symbol, down);
}

// a step reads the press, and the next step sees the key down and reads the release
void WebPage::ReleaseKeys(const std::vector<int>& symbols) {
    for (const int symbol : symbols) {
        PushKey(symbol, false);
    }
    tappedKey = 0;
}

void WebPage::RenewContext() {
    ForgetOldContext();
}

void WebPage::TellGraphicsFailed() {
    CallPage(PageContract::CALL_NO_GRAPHICS);
}

void WebPage::TapKey(int symbol) {
    if (tappedKey != 0) {
        PushKey(tappedKey, false);
    }
    PushKey(symbol, true);
    tappedKey = symbol;
}

void Platform::PrepareProcess() {}

// the page speaks the visitor's language itself; the game says nothing to the player there
void Platform::ChooseLanguage(const std::string&) {}

const char* Platform::Translate(const char* text) {
    return text;
}

// a browser page has no settings file: every visit starts from the defaults
std::string Platform::SettingsPath() {
    return "";
}

std::string Platform::CacheFolder() {
    return "";
}

unsigned long Platform::ProcessId() {
    return 1;
}

// with no settings file, the game writes no file of its own in a page
bool Platform::ReplaceContents(const std::string&, const std::string&, std::string& reason) {
    reason.clear();
    return false;
}

void Platform::GreetPage() {
    // the page learns that the game answers, and may hand it a maze before it starts
    CallPage(PageContract::CALL_READY);
}

void Platform::TellPaused(bool paused) {
    CallPage(PageContract::CALL_PAUSED, paused ? 1 : 0);
}

// the page's function for an error, with the saying's code and its values
EM_JS(void, TellPageError, (const char* named, const char* code, const char* const* values, int count), {
    var call = Module[UTF8ToString(named)];
    if (call) {
        var texts = [];
        for (var i = 0; i < count; ++i) {
            texts.push(UTF8ToString(HEAPU32[(values >> 2) + i]));
        }
        call(UTF8ToString(code), texts);
    }
});

void Platform::TellError(const Saying& error) {
    std::vector<const char*> values;
    for (const std::string& value : error.GetValues()) {
        values.push_back(value.c_str());
    }
    TellPageError(PageContract::CALLS[PageContract::CALL_ERROR].function, Saying::WORDS[error.GetCode()].code,
                  values.data(), static_cast<int>(values.size()));
}

static void EndGame() {
    emscripten_cancel_main_loop();
    looping = false;
    game.end();
    CallPage(PageContract::CALL_ENDED);
}

// a tapped key is let go once a step has read its press
static void ReleaseTappedKey() {
    if (tappedKey != 0) {
        PushKey(tappedKey, false);
        tappedKey = 0;
    }
}

// count steps, the last drawn; the steps taken (fewer once the game ends)
static int Steps(int count) {
    const int taken = runner.Run(count, clockHeld, ReleaseTappedKey);
    stepsTaken += taken;
    if (taken < count) {
        EndGame();
    }
    return taken;
}

// the game's own clock, so the steps go at its speed
static void RunAnimationFrame() {
    Steps(stepClock.StepsDue(Timer::Now()));
}

// The browser calls the game at its animation frames only while neither the page nor a
// test holds it.
static void FollowAnimationFrames() {
    if (!looping) {
        return;
    }
    if (pageHolds || clockHeld) {
        emscripten_pause_main_loop();
    } else {
        emscripten_resume_main_loop();
    }
}

void WebPage::HoldClock() {
    if (!clockHeld) {
        clockHeld = true;
        Timer::HoldClock();
        FollowAnimationFrames();
    }
}

int WebPage::RunSteps(int count) {
    if (!looping || pageHolds || count < 1) {
        return 0;
    }
    return Steps(count);
}

// A stage of the start-up an animation frame, so that the page goes on painting and
// answering between them; after the last, the game's steps at the frames from then on.
static EM_BOOL RunStartStage(double, void*) {
    if (game.start()) {
        return EM_TRUE;
    }
    stepClock = StepClock(game.stepMs, MAX_STEPS_PER_FRAME, MAX_BACKLOG_MS);
    runner = StepRunner(game.step, game.stepMs);
    looping = true;
    emscripten_set_main_loop(RunAnimationFrame, 0, 0);
    FollowAnimationFrames();
    CallPage(PageContract::CALL_STARTED);
    return EM_FALSE;
}

void Platform::RunGame(const GameLoop& loop) {
    game = loop;
    emscripten_request_animation_frame_loop(RunStartStage, nullptr);
}

// No step runs while held, and the clock's backlog limit lets the game go on where it
// stopped.
void WebPage::HoldGame(bool held) {
    pageHolds = held;
    FollowAnimationFrames();
}

// emscripten's SDL numbers the keys without a character the newer way (scan code + 1024)
struct KeyNumbers {
    int web;
    int sdl12;
};
static const KeyNumbers SDL12_SYMBOLS[] = {
    // the arrows
    {SDLK_UP, 273},
    {SDLK_DOWN, 274},
    {SDLK_RIGHT, 275},
    {SDLK_LEFT, 276},
    // insert, home, end, page up, page down
    {SDLK_INSERT, 277},
    {SDLK_HOME, 278},
    {SDLK_END, 279},
    {SDLK_PAGEUP, 280},
    {SDLK_PAGEDOWN, 281},
    // F1 to F12
    {SDLK_F1, 282},
    {SDLK_F2, 283},
    {SDLK_F3, 284},
    {SDLK_F4, 285},
    {SDLK_F5, 286},
    {SDLK_F6, 287},
    {SDLK_F7, 288},
    {SDLK_F8, 289},
    {SDLK_F9, 290},
    {SDLK_F10, 291},
    {SDLK_F11, 292},
    {SDLK_F12, 293},
    // the shifts, ctrls and alts, right before left
    {SDLK_RSHIFT, 303},
    {SDLK_LSHIFT, 304},
    {SDLK_RCTRL, 305},
    {SDLK_LCTRL, 306},
    {SDLK_RALT, 307},
    {SDLK_LALT, 308},
};

int Platform::Sdl12Symbol(int symbol) {
    for (const KeyNumbers& key : SDL12_SYMBOLS) {
        if (symbol == key.web) {
            return key.sdl12;
        }
    }
    return symbol;
}

// before SDL starts, which asks for an unload handler
void Platform::PrepareVideoDriver() {
    RefuseUnloadHandlers();
}

// The canvas keeps its size. The page switches the game area's fullscreen itself (F11,
// Alt+Enter, its button), inside the key's own event as browsers require, and scales it.
bool Platform::BeginModeChange() {
    return false;
}

bool Platform::EndModeChange() {
    return true;
}

bool Platform::ReadsJoysticks() {
    return false;
}

// the page reads the gamepads in the browser's standard mapping
bool Platform::UsesControllerLayout() {
    return false;
}

bool Platform::SwapShowsFrame() {
    return false;
}
