/*
 * Turns a --maze file or a --new-maze seed into a data folder before the game starts. The maze's
 * bytes are read or generated, checked, and every finding is printed. A playable maze then has its
 * folder made in the cache under a name hashed from those bytes. On success options.dataDir is
 * pointed there; any failure becomes an exit status.
 */
#include "app/MazeToPlay.h"

#include "app/CommandLine.h"
#include "app/MazeFolder.h"
#include "core/Files.h"
#include "core/Log.h"
#include "level/MazeCheck.h"
#include "level/MazeMaker.h"
#include "platform/Platform.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace fs = std::filesystem;

// a folder's name for a maze's bytes: the same maze plays from the same folder, and two games
// of two mazes keep to their own (FNV-1a)
static std::string FolderName(const std::string& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    char name[32];
    // "maze-" and sixteen hex digits make 21 characters, which fit the buffer with its terminating
    // byte.
    std::snprintf(name, sizeof name, "maze-%016" PRIx64, hash);
    return name;
}

static int Refuse(const std::string& what) {
    std::fprintf(stderr, "%s%s\n", Log::ERROR_PREFIX, what.c_str());
    return 2;
}

int MazeToPlay::Prepare(Options& options) {
    if (options.mazeFile.empty() && !options.newMaze) {
        return CommandLine::START;
    }
    std::string name = options.mazeFile;
    Files::Content file;
    if (options.newMaze) {
        // Without a given seed one is drawn at random and printed, so the player can play the same
        // maze again; the flush shows it before the game takes over.
        const uint32_t seed = options.mazeSeed ? *options.mazeSeed : std::random_device()();
        if (!options.mazeSeed) {
            std::printf("New maze %" PRIu32 ": travolk --new-maze %" PRIu32 " plays it again\n", seed, seed);
            std::fflush(stdout);
        }
        name = "new maze " + std::to_string(seed);
        file = {true, true, MazeMaker::Make(seed)};
    } else {
        file = Files::Read(name);
        // A folder can pass the read, so it is refused here as unreadable.
        if (!file.opened || fs::is_directory(name)) {
            return Refuse("cannot read " + name);
        }
    }
    const Maze maze = Maze::Read(file.bytes, file.whole);
    const std::vector<MazeCheck::Finding> findings = MazeCheck::Check(maze);
    // Findings are printed even for a playable maze, each prefixed with the file name or "new maze
    // N".
    for (const MazeCheck::Finding& finding : findings) {
        std::fprintf(stderr, "%s:%s\n", name.c_str(), MazeCheck::Line(finding).c_str());
    }
    if (!MazeCheck::Playable(findings)) {
        return 1;
    }
    const std::string cache = Platform::CacheFolder();
    if (cache.empty()) {
        return Refuse("no cache folder to make the maze's files in");
    }
    const fs::path folder = fs::path(cache) / FolderName(file.bytes);
    std::string failure;
    // The pictures and font are copied from the named data folder, or from the working directory
    // when none was given.
    if (!MazeFolder::Make(file.bytes, maze.Rows(), folder, options.dataDir.empty() ? "." : options.dataDir,
                          failure)) {
        return Refuse(failure);
    }
    // The game then runs in the maze's folder instead of the one it was given.
    options.dataDir = folder.string();
    return CommandLine::START;
}
