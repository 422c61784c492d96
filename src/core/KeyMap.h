#pragma once

#include "core/PlaySettings.h"
#include "core/Saying.h"

#include <optional>
#include <string>

class Keyboard;

// What each key does: the fixed keys (the arrows steer, Escape quits, F11 switches
// fullscreen) and the keys the player chose for the four directions and the pause. The
// keyboard, a gamepad and the page press actions through it; the play state and the player
// ask it for actions, never for keys.
class KeyMap {
public:
    enum Action {
        ACTION_UP,
        ACTION_DOWN,
        ACTION_LEFT,
        ACTION_RIGHT,
        ACTION_PAUSE,
        ACTION_QUIT,
        ACTION_FULLSCREEN,
        ACTION_COUNT
    };
    // the actions a player chooses a key for come first: up to pause
    static const int CHOSEN_COUNT = ACTION_PAUSE + 1;
    // The fixed keys, as SDL 1.2 numbers them: the key table's numbering on every platform
    // (a desktop's platform checks them against SDL's own names).
    static constexpr int KEY_ESCAPE = 27, KEY_UP = 273, KEY_DOWN = 274, KEY_RIGHT = 275, KEY_LEFT = 276,
                         KEY_F11 = 292;

    explicit KeyMap(const PlaySettings::Keys& chosen = PlaySettings::Keys());

    // names
    // "up", "down", "left", "right", "pause", "quit", "fullscreen"
    static const char* Name(Action action);
    // the settings file's name of a chosen action's key: "key_up", ... "key_pause"
    static std::string Setting(Action action);
    // the action of a name; ACTION_COUNT for none
    static Action Named(const std::string& name);

    // choosing
    // a chosen action's key, and where the keys keep it
    static int ChosenKey(const PlaySettings::Keys& keys, Action action);
    static int& ChosenKey(PlaySettings::Keys& keys, Action action);
    // Why the keys cannot be played ("key_up and key_down share the key s"): two actions on
    // one key, or the fixed key of another action; none when they can.
    static std::optional<Saying> Problem(const PlaySettings::Keys& keys);

    // playing
    // the key that presses the action for a gamepad or the page: its fixed key, else its
    // chosen one
    int Key(Action action) const;
    // whether a key of the action, fixed or chosen, is down in the table
    bool IsDown(const Keyboard& keyboard, Action action) const;

private:
    PlaySettings::Keys _chosen;
};
