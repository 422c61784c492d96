#pragma once

#include "app/Options.h"

// A maze the player hands the game on its command line (--maze FILE), or asks it to make
// (--new-maze): checked before anything starts, its findings on standard error as the maze
// tool writes them, and where it is playable its data folder made in the player's cache,
// where the game then runs. Never anything beside the game.
class MazeToPlay {
public:
    // CommandLine::START with options.dataDir the maze's folder (nothing to do without such
    // an option), or the exit status: 1 for a maze that is not playable, 2 for a file that
    // cannot be read or a folder that cannot be made
    static int Prepare(Options& options);

private:
    MazeToPlay() {}
};
