#pragma once

#include "platform/Platform.h"

#include <string>

// A test's way to run the desktop game: steps taken when the test asks, not by the clock.
// The test writes counts of steps into the pipe, a line each; the game takes them at once,
// the last drawn, and then writes how many it has taken in all into the file beside the
// pipe, PIPE.taken (put in place whole). The game's time goes on by the steps taken, so a
// seed and the same steps play the same game. The pipe's end ends the game. Only a hidden
// option of the command line asks for it; players never meet it.
class StepPipe {
public:
    // runs the game's steps as the pipe asks until the game or the pipe ends, then the ending
    static void Run(const std::string& path, const Platform::GameLoop& loop);

private:
    StepPipe() {}

    static void TellTaken(const std::string& path, unsigned long taken);
};
