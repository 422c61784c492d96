#pragma once

#include "core/PlaySettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player asked for on the command line, as plain values for the game, and the
// rules that the command line and the settings file share.
struct Options {
    std::string dataDir;              // the folder holding res/ to run in; empty: the working directory
    int scale = 0;                    // --scale N; 0 when not given
    bool fullscreen = false;          // --fullscreen
    std::optional<uint32_t> seed;     // --seed N; none: the clock seeds the game
    std::string mazeFile;             // --maze FILE; empty: the data folder's maze
    bool newMaze = false;             // --new-maze [SEED]
    std::optional<uint32_t> mazeSeed; // its SEED; none: the game chooses one
    // --steady-power, --turn-assist, --gentle: the choices turned on for this run
    std::vector<bool PlaySettings::*> switchedOn;
    int speed = 0; // --speed P; 0 when not given
    // --step-pipe PIPE, for tests alone and not in the usage: the steps come from the pipe
    // (StepPipe); empty: the clock paces the game
    std::string stepPipe;

    // a window scale written in digits, from 1 to WindowSettings::MAX_SCALE; 0 for anything
    // else
    static int ParseScale(const std::string& text);
    // a speed in percent written in digits, from PlaySettings::MIN_SPEED to MAX_SPEED; 0 for
    // anything else
    static int ParseSpeed(const std::string& text);
    // a seed written in digits, from 0 to 4294967295; none for anything else
    static std::optional<uint32_t> ParseSeed(const std::string& text);
};
