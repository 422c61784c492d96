#pragma once

#include <string>

// The names of the SDL 1.2 key symbols, as SDL 1.2 names them ("i", "space", "left shift",
// "[8]" for the keypad's 8): how a player names a key in the settings. Static members only.
class KeyNames {
public:
    // the key's name; empty for a symbol without one
    static std::string Name(int symbol);
    // the symbol of a name; -1 for a name no key has
    static int Symbol(const std::string& name);

private:
    KeyNames() {}
};
