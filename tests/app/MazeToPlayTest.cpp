// A maze on the command line: a maze with an error, or a file that cannot be read, stops
// the game before it starts and writes nothing; a playable one gets its data folder in the
// player's cache, the same folder again for the same maze, and the game runs there.
#include "app/MazeToPlay.h"

#include "app/CommandLine.h"
#include "core/Files.h"
#include "level/MazeMaker.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TEST(MazeToPlay, RefusesWithoutWritingAndPlaysFromTheCache) {
    TempDir dir;
    setenv("XDG_CACHE_HOME", (dir.Path() / "cache").c_str(), 1);
    std::string blocked = Files::Read(std::string(TRAVOLK_SOURCE_DIR) + "/res/txt/map").bytes;
    blocked[23 * 29 + 15] = 'X'; // the player's start walled in
    dir.Write("blocked", blocked);
    const struct {
        const char* file;
        int status;
    } refused[] = {{"blocked", 1}, {"missing", 2}, {".", 2}};
    for (const auto& maze : refused) {
        Options options;
        options.dataDir = TRAVOLK_BUILD_DIR;
        options.mazeFile = maze.file;
        EXPECT_EQ(MazeToPlay::Prepare(options), maze.status) << maze.file;
        EXPECT_EQ(options.dataDir, TRAVOLK_BUILD_DIR) << maze.file;
        EXPECT_FALSE(fs::exists(dir.Path() / "cache")) << maze.file;
    }

    std::string folders[2];
    for (std::string& folder : folders) {
        Options options;
        options.dataDir = TRAVOLK_BUILD_DIR;
        options.newMaze = true;
        options.mazeSeed = 7;
        ASSERT_EQ(MazeToPlay::Prepare(options), int{CommandLine::START});
        folder = options.dataDir;
    }
    EXPECT_EQ(folders[0], folders[1]);
    EXPECT_EQ(fs::path(folders[0]).parent_path(), dir.Path() / "cache" / "travolk");
    EXPECT_EQ(Files::Read(folders[0] + "/res/txt/map").bytes, MazeMaker::Make(7));
    for (const char* file : {"res/gfx/map4.png", "res/gfx/zop.png", "res/fnt/libsans.ttf"}) {
        EXPECT_TRUE(fs::exists(fs::path(folders[0]) / file)) << file;
    }
    unsetenv("XDG_CACHE_HOME");
}
