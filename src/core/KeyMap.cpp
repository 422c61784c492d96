/*
 * Keeps one table of the seven actions and answers every KeyMap question by indexing it with the
 * action: its name, its settings line, where its chosen key lives inside PlaySettings::Keys (a
 * pointer to member) and its fixed key. Problem checks a set of chosen keys before they are
 * played, while Key and IsDown read the copy of the keys taken at construction.
 */
#include "core/KeyMap.h"

#include "core/KeyNames.h"
#include "core/Keyboard.h"

// Every action, in the order of the enumeration: its name, its settings line's name and
// where the chosen keys keep its key (none for the fixed ones), and its fixed key (0 for
// none).
static const struct {
    const char* name;
    const char* setting;
    // Null for quit and fullscreen, so only the first CHOSEN_COUNT actions may be passed to
    // ChosenKey.
    int PlaySettings::Keys::*chosen;
    // Zero for pause, so Key falls back to the chosen key for it alone among the chosen actions.
    int fixed;
} ACTIONS[KeyMap::ACTION_COUNT] = {
    {"up", "key_up", &PlaySettings::Keys::up, KeyMap::KEY_UP},
    {"down", "key_down", &PlaySettings::Keys::down, KeyMap::KEY_DOWN},
    {"left", "key_left", &PlaySettings::Keys::left, KeyMap::KEY_LEFT},
    {"right", "key_right", &PlaySettings::Keys::right, KeyMap::KEY_RIGHT},
    {"pause", "key_pause", &PlaySettings::Keys::pause, 0},
    {"quit", nullptr, nullptr, KeyMap::KEY_ESCAPE},
    {"fullscreen", nullptr, nullptr, KeyMap::KEY_F11},
};

KeyMap::KeyMap(const PlaySettings::Keys& chosen) : _chosen(chosen) {}

const char* KeyMap::Name(Action action) {
    return ACTIONS[action].name;
}

std::string KeyMap::Setting(Action action) {
    return ACTIONS[action].setting;
}

KeyMap::Action KeyMap::Named(const std::string& name) {
    int action = 0;
    // A linear scan by name; with no match the loop runs out and leaves ACTION_COUNT.
    while (action < ACTION_COUNT && name != ACTIONS[action].name) {
        ++action;
    }
    return static_cast<Action>(action);
}

// Dereferences the action's member pointer, so the action must be one of the chosen ones.
int KeyMap::ChosenKey(const PlaySettings::Keys& keys, Action action) {
    return keys.*ACTIONS[action].chosen;
}

int& KeyMap::ChosenKey(PlaySettings::Keys& keys, Action action) {
    return keys.*ACTIONS[action].chosen;
}

// a chosen action's key that another action has too
static Saying Shared(int chosen, int other, int key) {
    const std::string setting = ACTIONS[chosen].setting;
    const std::string name = KeyNames::Name(key);
    switch (other) {
    case KeyMap::ACTION_QUIT:
        return Saying(Saying::SAY_KEY_QUITS, {setting, name});
    case KeyMap::ACTION_FULLSCREEN:
        return Saying(Saying::SAY_KEY_FULLSCREEN, {setting, name});
    default:
        return Saying(Saying::SAY_KEYS_SHARED, {setting, ACTIONS[other].setting, name});
    }
}

std::optional<Saying> KeyMap::Problem(const PlaySettings::Keys& keys) {
    // Each pair of chosen keys is compared once (j starts past i), then each key against every
    // other action's fixed key; the first clash found is the one reported. With up and down both
    // 's', i=0 meets j=1 and the result is "key_up and key_down share the key s".
    for (int i = 0; i < CHOSEN_COUNT; ++i) {
        const int key = ChosenKey(keys, static_cast<Action>(i));
        for (int j = i + 1; j < CHOSEN_COUNT; ++j) {
            if (ChosenKey(keys, static_cast<Action>(j)) == key) {
                return Shared(i, j, key);
            }
        }
        for (int fixed = 0; fixed < ACTION_COUNT; ++fixed) {
            // Skipping the action's own entry lets up keep 273, its own arrow, while down set to
            // 273 clashes with up.
            if (fixed != i && ACTIONS[fixed].fixed == key) {
                return Shared(i, fixed, key);
            }
        }
    }
    return std::nullopt;
}

int KeyMap::Key(Action action) const {
    // The four directions thus answer their arrow key and pause its chosen key.
    return ACTIONS[action].fixed != 0 ? ACTIONS[action].fixed : _chosen.*ACTIONS[action].chosen;
}

bool KeyMap::IsDown(const Keyboard& keyboard, Action action) const {
    const bool fixed = ACTIONS[action].fixed != 0 && keyboard.IsPressed(ACTIONS[action].fixed);
    return fixed || (ACTIONS[action].chosen && keyboard.IsPressed(_chosen.*ACTIONS[action].chosen));
}
