/*
 * Turns joystick events into presses of the game's own keys on the Keyboard, so a pad steers
 * through the same keys the player chose. Handle keeps, for each pad, what its hat, its first two
 * axes and, in the controller layout, its d-pad buttons point at. Set records one source's arrow,
 * and UpdateKeys presses or releases a key only where the union over all pads changed. The pause
 * button presses the pause key directly. Open opens every joystick SDL reports, and Close, also
 * run on destruction, closes them.
 */
#include "core/Gamepad.h"

#include "core/KeyMap.h"
#include "core/Keyboard.h"

#include <cstdlib>

// the directions, numbered as their actions, in the order the player's steering tries them
static const int UP = KeyMap::ACTION_UP;
static const int DOWN = KeyMap::ACTION_DOWN;
static const int LEFT = KeyMap::ACTION_LEFT;
static const int RIGHT = KeyMap::ACTION_RIGHT;
static const int NONE = -1;

Gamepad::Gamepad(Keyboard* keyboard, const PlaySettings* play, const PadSettings& settings,
                 bool controllerLayout)
    : _keyboard(keyboard), _play(play), _settings(settings), _controllerLayout(controllerLayout) {
    // START_BUTTON is resolved once here to the start button of the layout in use.
    if (_settings.pauseButton == PadSettings::START_BUTTON) {
        _settings.pauseButton = controllerLayout ? CONTROLLER_START : RAW_START;
    }
}

Gamepad::~Gamepad() {
    Close();
}

void Gamepad::Open() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_Joystick* joystick = SDL_JoystickOpen(index);
        if (joystick) {
            _opened.push_back(joystick);
        }
    }
}

void Gamepad::Close() {
    for (SDL_Joystick* joystick : _opened) {
        SDL_JoystickClose(joystick);
    }
    _opened.clear();
}

bool Gamepad::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYHATMOTION:
        // Only hat 0 and axes 0 and 1 steer. Every joystick event still returns true, as handled,
        // and only other events fall through with false.
        if (event.jhat.hat == 0) {
            Set(PadOf(event.jhat.which), SOURCE_HAT, HatArrow(event.jhat.value));
        }
        return true;
    case SDL_JOYAXISMOTION:
        if (event.jaxis.axis < 2) {
            Pad& pad = PadOf(event.jaxis.which);
            pad.axes[event.jaxis.axis] = event.jaxis.value;
            Set(pad, SOURCE_AXES, AxesArrow(pad));
        }
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        const bool down = event.type == SDL_JOYBUTTONDOWN;
        const int button = event.jbutton.button;
        // The second test drops a repeated press while the key is held and a release with nothing
        // held, so presses and releases stay paired.
        if (button == _settings.pauseButton && down != (_pauseHeld != 0)) {
            // the key let go is the one pressed, should the choice change in between
            if (down) {
                _pauseHeld = KeyMap(_play->keys).Key(KeyMap::ACTION_PAUSE);
                _keyboard->KeyPress(_pauseHeld);
            } else {
                _keyboard->KeyRelease(_pauseHeld);
                _pauseHeld = 0;
            }
        } else if (_controllerLayout && button >= DPAD_UP && button <= DPAD_RIGHT) {
            Pad& pad = PadOf(event.jbutton.which);
            // The d-pad slot is the button's offset from DPAD_UP, which ButtonsArrow reads back as
            // an arrow.
            pad.dpad[button - DPAD_UP] = down;
            Set(pad, SOURCE_BUTTONS, ButtonsArrow(pad));
        }
        return true;
    }
    case SDL_JOYBALLMOTION:
        return true;
    default:
        return false;
    }
}

Gamepad::Pad& Gamepad::PadOf(int which) {
    // A pad seen for the first time grows the list: which 2 with no pads seen gives three pads,
    // the first two idle.
    if (which >= static_cast<int>(_pads.size())) {
        _pads.resize(which + 1);
    }
    return _pads[which];
}

void Gamepad::Set(Pad& pad, Source source, int arrow) {
    // Each source is kept apart, so letting go of the hat leaves pressed an arrow that the stick
    // still holds.
    pad.held[source] = arrow;
    UpdateKeys();
}

// Each arrow key goes down or up where the pads' union changed, and nowhere else, so a key
// the keyboard holds is left alone while no pad touches it.
void Gamepad::UpdateKeys() {
    // Arrows are action numbers used here as indexes, so the four directions must number 0 to
    // KEY_COUNT-1.
    bool wanted[KEY_COUNT] = {false, false, false, false};
    for (const Pad& pad : _pads) {
        for (const int arrow : pad.held) {
            if (arrow != NONE) {
                wanted[arrow] = true;
            }
        }
    }
    for (int arrow = 0; arrow < KEY_COUNT; ++arrow) {
        if (wanted[arrow] != _arrowsHeld[arrow]) {
            _arrowsHeld[arrow] = wanted[arrow];
            // The key comes from the choice of keys as it stands at this change.
            const int key = KeyMap(_play->keys).Key(static_cast<KeyMap::Action>(arrow));
            wanted[arrow] ? _keyboard->KeyPress(key) : _keyboard->KeyRelease(key);
        }
    }
}

// a diagonal steers vertically, as a swipe's or a browser pad's does
int Gamepad::HatArrow(Uint8 hat) {
    // Up and down are tested first, so a hat held up and right gives UP.
    if (hat & SDL_HAT_UP) {
        return UP;
    }
    if (hat & SDL_HAT_DOWN) {
        return DOWN;
    }
    if (hat & SDL_HAT_LEFT) {
        return LEFT;
    }
    return (hat & SDL_HAT_RIGHT) ? RIGHT : NONE;
}

// the stronger axis past the dead zone; an even push steers vertically
int Gamepad::AxesArrow(const Pad& pad) const {
    const int x = pad.axes[0];
    const int y = pad.axes[1];
    // A deadZone of 0.25 gives a reach of 8191.75. With x -20000 and y 5000 the result is LEFT;
    // with x and y both 10000 it is DOWN; with both within reach it is NONE.
    const float reach = _settings.deadZone * 32767.0f;
    if (std::abs(x) <= reach && std::abs(y) <= reach) {
        return NONE;
    }
    if (std::abs(x) > std::abs(y)) {
        return x < 0 ? LEFT : RIGHT;
    }
    return y < 0 ? UP : DOWN;
}

int Gamepad::ButtonsArrow(const Pad& pad) {
    // The lowest held offset wins, so with two d-pad buttons held, the one nearer DPAD_UP steers.
    for (int arrow = 0; arrow < KEY_COUNT; ++arrow) {
        if (pad.dpad[arrow]) {
            return arrow;
        }
    }
    return NONE;
}
