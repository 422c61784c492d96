#pragma once

// How the game plays for this player: a steadier, slower, gentler game that is easier to
// steer, and the keys of the player's choice. Everything off by default, so that a game
// without choices plays as it always has.
struct PlaySettings {
    static constexpr int MIN_SPEED = 25;
    static constexpr int MAX_SPEED = 100;
    // the settings file's name of the speed (the keys' are KeyMap::Setting)
    static constexpr const char* SPEED_SETTING = "speed";

    // a choice that is on or off: its name in the page's answers, its settings line's name,
    // the command line's option that turns it on for a run
    struct Switch {
        const char* name;
        const char* setting;
        const char* option;
        bool PlaySettings::*on;
    };
    static const Switch SWITCHES[3];

    // the keys of the game's actions, as SDL 1.2 numbers them (a letter's is its character);
    // the arrow keys steer as well, whatever these are
    struct Keys {
        int up = 'w';
        int down = 's';
        int left = 'a';
        int right = 'd';
        int pause = 'p';
    };

    bool steadyPower = false; // the powered-up player one steady colour, not a flicker
    bool turnAssist = false;  // a turn pressed early waits for its opening
    bool gentle = false;      // a catch sends the actors home and keeps the pellets eaten
    int speed = MAX_SPEED;    // the game's pace, percent of its design
    Keys keys;
};

inline constexpr PlaySettings::Switch PlaySettings::SWITCHES[3] = {
    {"steadyPower", "steady_power", "--steady-power", &PlaySettings::steadyPower},
    {"turnAssist", "turn_assist", "--turn-assist", &PlaySettings::turnAssist},
    {"gentle", "gentle", "--gentle", &PlaySettings::gentle},
};
