#include "core/KeyMap.h"

#include "core/KeyNames.h"
#include "core/Keyboard.h"

// Every action, in the order of the enumeration: its name, what the problems call it (for a
// chosen one its settings line's name), where the chosen keys keep its key (none for the
// fixed ones) and its fixed key (0 for none).
static const struct {
    const char* name;
    const char* part;
    int PlaySettings::Keys::*chosen;
    int fixed;
} ACTIONS[KeyMap::ACTION_COUNT] = {
    {"up", "key_up", &PlaySettings::Keys::up, KeyMap::KEY_UP},
    {"down", "key_down", &PlaySettings::Keys::down, KeyMap::KEY_DOWN},
    {"left", "key_left", &PlaySettings::Keys::left, KeyMap::KEY_LEFT},
    {"right", "key_right", &PlaySettings::Keys::right, KeyMap::KEY_RIGHT},
    {"pause", "key_pause", &PlaySettings::Keys::pause, 0},
    {"quit", "quitting", nullptr, KeyMap::KEY_ESCAPE},
    {"fullscreen", "fullscreen", nullptr, KeyMap::KEY_F11},
};

KeyMap::KeyMap(const PlaySettings::Keys& chosen) : _chosen(chosen) {}

const char* KeyMap::Name(Action action) {
    return ACTIONS[action].name;
}

std::string KeyMap::Setting(Action action) {
    return ACTIONS[action].part;
}

KeyMap::Action KeyMap::Named(const std::string& name) {
    int action = 0;
    while (action < ACTION_COUNT && name != ACTIONS[action].name) {
        ++action;
    }
    return static_cast<Action>(action);
}

int KeyMap::ChosenKey(const PlaySettings::Keys& keys, Action action) {
    return keys.*ACTIONS[action].chosen;
}

int& KeyMap::ChosenKey(PlaySettings::Keys& keys, Action action) {
    return keys.*ACTIONS[action].chosen;
}

std::string KeyMap::Problem(const PlaySettings::Keys& keys) {
    for (int i = 0; i < CHOSEN_COUNT; ++i) {
        const int key = ChosenKey(keys, static_cast<Action>(i));
        const std::string share = " share the key " + KeyNames::Name(key);
        const std::string both = std::string(ACTIONS[i].part) + " and ";
        for (int j = i + 1; j < CHOSEN_COUNT; ++j) {
            if (ChosenKey(keys, static_cast<Action>(j)) == key) {
                return both + ACTIONS[j].part + share;
            }
        }
        for (int fixed = 0; fixed < ACTION_COUNT; ++fixed) {
            if (fixed != i && ACTIONS[fixed].fixed == key) {
                return both + ACTIONS[fixed].part + share;
            }
        }
    }
    return "";
}

int KeyMap::Key(Action action) const {
    return ACTIONS[action].fixed != 0 ? ACTIONS[action].fixed : _chosen.*ACTIONS[action].chosen;
}

bool KeyMap::IsDown(const Keyboard& keyboard, Action action) const {
    const bool fixed = ACTIONS[action].fixed != 0 && keyboard.IsPressed(ACTIONS[action].fixed);
    return fixed || (ACTIONS[action].chosen && keyboard.IsPressed(_chosen.*ACTIONS[action].chosen));
}
