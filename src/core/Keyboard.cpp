/*
 * A fixed table of flags indexed by SDL 1.2 symbol; each read and write first passes the key
 * through the platform's translation in Slot, and a key landing outside the table is dropped on
 * writing and reads as up.
 */
#include "core/Keyboard.h"

#include <SDL.h>

Keyboard::Keyboard(Sdl12Symbol sdl12Symbol) : _sdl12Symbol(sdl12Symbol), _keys() {}

void Keyboard::KeyPress(int key) {
    Set(key, true);
}

void Keyboard::KeyRelease(int key) {
    Set(key, false);
}

int Keyboard::Slot(int key) const {
    // The translation's result is checked too, since it may fall outside the table.
    const int symbol = _sdl12Symbol ? _sdl12Symbol(key) : key;
    return symbol >= 0 && symbol < KEY_COUNT ? symbol : -1;
}

bool Keyboard::Entry(int key) const {
    const int slot = Slot(key);
    return slot >= 0 && _keys[slot];
}

void Keyboard::Set(int key, bool down) {
    const int slot = Slot(key);
    if (slot >= 0) {
        _keys[slot] = down;
    }
}

bool Keyboard::IsPressed(int key) const {
    // A negative key is refused before any translation runs.
    return key >= 0 && Entry(key);
}

bool Keyboard::IsReleased(int key) const {
    return !IsPressed(key);
}

bool Keyboard::Shift() const {
    // The modifiers go through Slot as well, so a translated platform finds them.
    return Entry(SDLK_LSHIFT) || Entry(SDLK_RSHIFT);
}

bool Keyboard::Ctrl() const {
    return Entry(SDLK_LCTRL) || Entry(SDLK_RCTRL);
}

bool Keyboard::Alt() const {
    return Entry(SDLK_LALT) || Entry(SDLK_RALT);
}
