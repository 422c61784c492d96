#include "app/MazeToPlay.h"

#include "app/CommandLine.h"

// In the browser the page hands the game its mazes (MazeOffer), and its command line names
// none: nothing to prepare, and none of the files a desktop makes for one.
int MazeToPlay::Prepare(Options&) {
    return CommandLine::START;
}
