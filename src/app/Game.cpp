/*
 * Drives the game from a single set of static fields. Start-up runs as stages (window, graphics
 * parts, state, last line) that either run in one call or are spread over a platform's frames.
 * Step then runs each frame: update, events, quit check, pacing, and any restart that was asked
 * for. Actors and pages never touch the state directly; they call the static doors. These either
 * pass straight to the current state or set a flag that Step acts on at the end of the step.
 */
#include "app/Game.h"

#include "audio/Audio.h"
#include "core/Gamepad.h"
#include "core/KeyMap.h"
#include "core/Keyboard.h"
#include "core/Log.h"
#include "platform/Platform.h"
#include "states/GameState.h"
#include "states/MainState.h"
#include "video/Graphics.h"
#include "video/Render.h"
#include "video/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

bool Game::_run = true;
bool Game::_restart = false;
bool Game::_sendHome = false;
bool Game::_newMaze = false;
float Game::_fps = 0;
Timer Game::_gameTimer;
Window* Game::_window = nullptr;
Render* Game::_render = nullptr;
Keyboard* Game::_keyboard = nullptr;
Gamepad* Game::_gamepad = nullptr;
GameState* Game::_state = nullptr;
// A restart builds a main state unless a test has chosen another factory.
Game::StateFactory Game::_stateFactory = Game::MakeMainState;
PlaySettings Game::_play;

WindowSettings Game::_startWindow;
PadSettings Game::_startPad;
std::optional<uint32_t> Game::_startSeed;
size_t Game::_startStage = 0;

void Game::Initialize(const WindowSettings& settings, const PadSettings& pad, std::optional<uint32_t> seed) {
    BeginInitialize(settings, pad, seed);
    while (InitializeNext()) {
    }
}

// The flags are reset so a start after an earlier run does not inherit its quit, restart or
// send-home requests.
void Game::BeginInitialize(const WindowSettings& settings, const PadSettings& pad,
                           std::optional<uint32_t> seed) {
    _run = true;
    _restart = false;
    _sendHome = false;
    _newMaze = false;
    _fps = 0;
    _startWindow = settings;
    _startPad = pad;
    _startSeed = seed;
    _startStage = 0;
}

// Each stage short enough for a browser's animation frame on a slow phone: the window, each
// part of the graphics, the state, the last line.
bool Game::InitializeNext() {
    const size_t parts = Graphics::LOAD_PARTS;
    // With P graphics parts there are P + 3 stages. For example, with P = 4: stage 0 is the
    // window, 1–4 are parts 0–3, 5 is the state and 6 is the last line, after which _startStage is
    // 7 and the answer is false.
    const size_t count = parts + 3;
    const size_t stage = _startStage;
    if (stage == 0) {
        OpenWindow();
    } else if (stage <= parts) {
        LoadGraphics(static_cast<int>(stage - 1));
    } else if (stage == parts + 1) {
        StartState();
    } else if (stage == parts + 2) {
        FinishStart();
    }
    // Capped at count, so a call after the last stage runs nothing and keeps answering false.
    _startStage = std::min(stage + 1, count);
    return _startStage < count;
}

void Game::OpenWindow() {
    _window = new Window(_startWindow);
    // A failed stage only clears the run flag, and the later stages still run, so FinishStart
    // reports the failure and Step then refuses to run.
    if (!_window->Init()) {
        _run = false;
    }
    _render = new Render(Platform::SwapShowsFrame());
    if (!_render->Init(_window->GetWidth(), _window->GetHeight())) {
        _run = false;
    }
}

void Game::LoadGraphics(int part) {
    if (!Graphics::LoadGraphics(part)) {
        _run = false;
    }
}

void Game::StartState() {
    _keyboard = new Keyboard(Platform::Sdl12Symbol);
    if (Platform::ReadsJoysticks()) {
        _gamepad = new Gamepad(_keyboard, &_play, _startPad, Platform::UsesControllerLayout());
        _gamepad->Open();
    }

    // Seeded once the libraries have started: their start may draw from the same generator
    // (a sound server's client making its cookie), which would play a seeded game otherwise.
    srand(_startSeed ? *_startSeed : static_cast<unsigned>(time(nullptr)));
    // stored before it is initialised: the map loader adds its objects through this door
    _state = _stateFactory(_keyboard, _render, _window, &_play);
    if (!_state->Initialize()) {
        _run = false;
    }
}

void Game::FinishStart() {
    Log::Line(_run ? "Game initialization successful" : "Game initialization failed");
    // Full screen is entered only after a successful start, toggled from the windowed mode the
    // window opened in.
    if (_run && _startWindow.fullscreen) {
        _window->ToggleFullscreen();
    }
}

WindowSettings Game::GetWindowSettings() {
    return _window ? _window->GetSettings() : WindowSettings();
}

bool Game::Step(bool draw, uint32_t waitMs) {
    if (!_run) {
        return false;
    }
    _gameTimer.Start();
    _render->BeginFrame(draw);
    // The state updates before this step's events are read, so it acts on the keys as the previous
    // step left them.
    _state->Update();
    ReadEvents();
    if (KeyMap(_play.keys).IsDown(*_keyboard, KeyMap::ACTION_QUIT)) {
        _run = false;
    }
    WaitForStepEnd(waitMs);
    // where the platform's clock paces the steps instead, a step still counts whole
    _fps = 1000.0f / static_cast<float>(std::max(_gameTimer.GetTicks(), STEP_MS));
    if (_restart) {
        ReplaceState();
    } else if (_sendHome) {
        _state->SendHome();
    }
    // Cleared even when a restart took its place, so a send-home asked for during a restarting
    // step is dropped.
    _sendHome = false;
    return true;
}

// A key-down event is the press edge itself; the window changes once the queue is empty.
void Game::ReadEvents() {
    bool toggleFullscreen = false;
    int resizeWidth = 0;
    int resizeHeight = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_KEYDOWN:
            _keyboard->KeyPress(event.key.keysym.sym);
            // Several key-downs in one step still toggle full screen only once.
            toggleFullscreen =
                toggleFullscreen || IsFullscreenKey(event.key.keysym.sym, event.key.keysym.mod);
            break;
        case SDL_KEYUP:
            _keyboard->KeyRelease(event.key.keysym.sym);
            break;
        case SDL_QUIT:
            _run = false;
            break;
        case SDL_VIDEORESIZE:
            // Only the last resize of the step is kept.
            resizeWidth = event.resize.w;
            resizeHeight = event.resize.h;
            break;
        default:
            if (_gamepad) {
                _gamepad->Handle(event);
            }
            break;
        }
    }
    // A full-screen toggle takes precedence over a resize in the same step.
    if (toggleFullscreen) {
        _window->ToggleFullscreen();
    } else if (resizeWidth > 0 && resizeHeight > 0) {
        _window->Resize(resizeWidth, resizeHeight);
    }
}

// F11, or Enter with Alt held
bool Game::IsFullscreenKey(int symbol, int modifiers) {
    // The full-screen key comes from the player's key map, so the F11 in the comment above is only
    // its usual binding.
    return symbol == KeyMap(_play.keys).Key(KeyMap::ACTION_FULLSCREEN) ||
           (symbol == SDLK_RETURN && (modifiers & KMOD_ALT));
}

// spins rather than sleeps: a sleep on a desktop scheduler overshoots the step
void Game::WaitForStepEnd(uint32_t waitMs) {
    while (_gameTimer.GetTicks() < waitMs) {
    }
}

void Game::ReplaceState() {
    delete _state;
    // The picture is reloaded before the new state is built, so the new game draws the maze that
    // NewMaze announced.
    if (_newMaze) {
        Graphics::LoadPictures();
        _newMaze = false;
    }
    _state = _stateFactory(_keyboard, _render, _window, &_play);
    _state->Initialize();
    _restart = false;
}

void Game::Close() {
    Log::Line("Shutting down game");
    // The state goes first because it was handed the keyboard, render and window, which are freed
    // after it; the window is freed last, after the render.
    delete _state;
    _state = nullptr;
    Audio::Close();
    Graphics::UnloadGraphics();
    delete _gamepad;
    _gamepad = nullptr;
    delete _keyboard;
    _keyboard = nullptr;
    delete _render;
    _render = nullptr;
    delete _window;
    _window = nullptr;
}

void Game::AddObject(Entity* entity) {
    _state->AddObject(entity);
}

void Game::AddGameObject(GameObject* object) {
    _state->AddGameObject(object);
}

void Game::Remove(Entity* entity) {
    _state->RemoveObjectLater(entity);
}

void Game::Restart() {
    _restart = true;
}

void Game::SendHome() {
    _sendHome = true;
}

void Game::NewMaze() {
    // A new maze always restarts, and the flag makes that restart reload the maze picture.
    _newMaze = true;
    _restart = true;
}

void Game::PausePlay() {
    if (_state) {
        _state->PausePlay();
    }
}

void Game::RenewGraphics() {
    if (_window) {
        _window->RenewContext();
    }
}

void Game::SetPlaySettings(const PlaySettings& play) {
    _play = play;
    Timer::SetSpeed(play.speed);
}

// Unlike Restart, which waits for the end of the step, this replaces the state at once.
void Game::DoRestart() {
    ReplaceState();
}

void Game::SetStateFactory(StateFactory factory) {
    // A null factory returns to the default rather than leaving restarts with nothing to call.
    _stateFactory = factory ? factory : MakeMainState;
}

GameState* Game::MakeMainState(const Keyboard* keyboard, Render* render, Window* window,
                               const PlaySettings* play) {
    return new MainState(keyboard, render, window, play);
}
