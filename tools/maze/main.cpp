// travolk-maze: checks a maze file for the game and turns it into a data folder that the
// game runs in (travolk --datadir DIR); makes new mazes.
#include "app/MazeFolder.h"
#include "app/Options.h"
#include "core/Files.h"
#include "level/Maze.h"
#include "level/MazeCheck.h"
#include "level/MazeMaker.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Parses the command line into one of three commands and exits with 0, 1 or 2. check and build
// both go through Check, which reports each finding on standard output and hands back the file's
// bytes and the maze's rows. build uses those only when Check returns 0, passing them to
// MazeFolder::Make with the target folder and a game data folder. new draws or takes a seed and
// writes the generated maze to a file or to standard output. Any other argument list prints USAGE
// to standard error and exits 2.
static const char* const USAGE =
    "Usage: travolk-maze check FILE\n"
    "       travolk-maze build FILE DIR [--datadir GAMEDIR]\n"
    "       travolk-maze new [--seed N] [FILE]\n"
    "check reads FILE as the game reads res/txt/map (31 rows of 28 cells: X wall, D pellet,\n"
    "B big pellet, S empty) and reports each finding as FILE:LINE:COLUMN. Exit 0 when the\n"
    "maze is playable (warnings allowed), 1 when not, 2 when FILE cannot be read.\n"
    "build checks FILE, then makes DIR a data folder with the maze, its picture, the game's\n"
    "other pictures and its font (from GAMEDIR, the installed game's by default): play it\n"
    "with travolk --datadir DIR.\n"
    "new writes a new maze to FILE, or to standard output: the same maze for the same seed N\n"
    "(0 to 4294967295); without one it chooses a seed and says it on standard error.\n";

// 2 when the file cannot be read, otherwise 0 or 1 as the maze is playable or not; its bytes
// and rows
static int Check(const std::string& path, std::string& bytes, std::vector<std::string>& rows) {
    const Files::Content file = Files::Read(path);
    // A directory path counts as unreadable too, so it exits 2 rather than being parsed as a maze.
    if (!file.opened || fs::is_directory(path)) {
        std::cerr << "travolk-maze: cannot read " << path << std::endl;
        return 2;
    }
    // The bytes and rows are filled before checking, so a 0 status leaves build everything
    // MazeFolder::Make needs without reading the file again.
    bytes = file.bytes;
    const Maze maze = Maze::Read(file.bytes, file.whole);
    rows = maze.Rows();
    const std::vector<MazeCheck::Finding> findings = MazeCheck::Check(maze);
    for (const MazeCheck::Finding& finding : findings) {
        std::cout << path << ":" << MazeCheck::Line(finding) << std::endl;
    }
    return MazeCheck::Playable(findings) ? 0 : 1;
}

// a new maze, written to path (standard output when empty); 2 when it cannot be written
static int New(std::optional<uint32_t> seed, const std::string& path) {
    if (!seed) {
        // The drawn seed goes to standard error, not standard output, so a maze printed to
        // standard output is not mixed with the message.
        seed = std::random_device()();
        std::cerr << "travolk-maze: seed " << *seed << " (travolk-maze new --seed " << *seed
                  << " makes this maze again)" << std::endl;
    }
    const std::string maze = MazeMaker::Make(*seed);
    if (path.empty()) {
        std::cout << maze << std::flush;
        return 0;
    }
    if (!Files::Write(path, maze)) {
        std::cerr << "travolk-maze: cannot write " << path << std::endl;
        return 2;
    }
    return 0;
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--help") {
        std::cout << USAGE;
        return 0;
    }
    std::string bytes;
    std::vector<std::string> rows;
    if (args.size() == 2 && args[0] == "check") {
        return Check(args[1], bytes, rows);
    }
    if (!args.empty() && args[0] == "new") {
        const bool seedGiven = args.size() >= 3 && args[1] == "--seed";
        const std::optional<uint32_t> seed = seedGiven ? Options::ParseSeed(args[2]) : std::nullopt;
        const size_t fileAt = seedGiven ? 3 : 1;
        // For "new --seed 7 out.txt", fileAt is 3 and the size is 4, so the maze goes to out.txt;
        // for "new" alone, the size is 1 and the path is empty. A seed that ParseSeed rejects, or
        // extra arguments, falls through to the usage text and exit 2.
        if ((!seedGiven || seed) && args.size() <= fileAt + 1) {
            return New(seed, args.size() > fileAt ? args[fileAt] : "");
        }
    }
    // Only exactly five arguments with --datadir fourth name a game folder; a four-argument build
    // fails the test below.
    const bool gameGiven = args.size() == 5 && args[3] == "--datadir";
    if (args.size() >= 3 && args[0] == "build" && (args.size() == 3 || gameGiven)) {
        const int status = Check(args[1], bytes, rows);
        if (status != 0) {
            return status;
        }
        const fs::path game = gameGiven ? fs::path(args[4]) : fs::path(TRAVOLK_INSTALLED_DATADIR);
        std::string failure;
        // On false, Make has put the reason in failure, which is reported with exit 2.
        if (!MazeFolder::Make(bytes, rows, args[2], game, failure)) {
            std::cerr << "travolk-maze: " << failure << std::endl;
            return 2;
        }
        std::cout << "Made " << args[2] << ": play it with travolk --datadir " << args[2] << std::endl;
        return 0;
    }
    std::cerr << USAGE;
    return 2;
}
