// travolk-maze: checks a maze file for the game and turns it into a data folder that the
// game runs in (travolk --datadir DIR); makes new mazes.
#include "app/Options.h"
#include "core/Files.h"
#include "level/Maze.h"
#include "level/MazeCheck.h"
#include "level/MazeMaker.h"
#include "level/MazePicture.h"
#include "platform/Platform.h"
#include "video/PngWriter.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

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

// 2 when the file cannot be read, otherwise 0 or 1 as the maze is playable or not
static int Check(const std::string& path, std::vector<std::string>& rows) {
    const Files::Content file = Files::Read(path);
    if (!file.opened || fs::is_directory(path)) {
        std::cerr << "travolk-maze: cannot read " << path << std::endl;
        return 2;
    }
    const Maze maze = Maze::Read(file.bytes, file.whole);
    rows = maze.Rows();
    const std::vector<MazeCheck::Finding> findings = MazeCheck::Check(maze);
    for (const MazeCheck::Finding& finding : findings) {
        std::cout << path << ":" << MazeCheck::Line(finding) << std::endl;
    }
    return MazeCheck::Playable(findings) ? 0 : 1;
}

// one line naming what failed and why
static bool Failed(const std::string& what, const fs::path& path, const std::string& reason) {
    std::cerr << "travolk-maze: cannot " << what << " " << path.string() << " (" << reason << ")"
              << std::endl;
    return false;
}

// the data folder's files written into folder, which may hold an earlier build's
static bool Fill(const fs::path& folder, const std::string& mazeFile, const std::vector<std::string>& rows,
                 const fs::path& game) {
    std::error_code error;
    for (const char* sub : {"res/txt", "res/gfx", "res/fnt"}) {
        if (!fs::create_directories(folder / sub, error) && error) {
            return Failed("make", folder / sub, error.message());
        }
    }
    if (!fs::copy_file(mazeFile, folder / "res/txt/map", fs::copy_options::overwrite_existing, error)) {
        return Failed("copy", mazeFile, error.message());
    }
    for (const char* picture : {"bit.png", "zop.png", "unicorn.png"}) {
        if (!fs::copy_file(game / "res/gfx" / picture, folder / "res/gfx" / picture,
                           fs::copy_options::overwrite_existing, error)) {
            return Failed("copy", game / "res/gfx" / picture, error.message());
        }
    }
    const fs::path font = folder / "res/fnt/libsans.ttf";
    const fs::path gameFont = fs::canonical(game / "res/fnt/libsans.ttf", error);
    if (error) {
        return Failed("find", game / "res/fnt/libsans.ttf", error.message());
    }
    fs::remove(font, error);
    fs::create_symlink(gameFont, font, error);
    if (error) {
        return Failed("make", font, error.message());
    }
    const fs::path picture = folder / "res/gfx/map4.png";
    errno = 0;
    if (!PngWriter::Write(MazePicture::Draw(rows), picture.string())) {
        return Failed("write", picture, errno != 0 ? std::strerror(errno) : "the picture could not be made");
    }
    return true;
}

// Made in a folder beside dir (a copy of dir where it is there, so that files of the
// player's stay) and renamed into place: dir is either as it was, or whole.
static bool Build(const std::string& mazeFile, const std::vector<std::string>& rows, const fs::path& asked,
                  const fs::path& game) {
    std::error_code error;
    fs::path dir = (fs::is_symlink(asked, error) ? fs::canonical(asked, error) : fs::absolute(asked, error))
                       .lexically_normal();
    if (!dir.has_filename()) {
        dir = dir.parent_path(); // written with a slash at its end
    }
    const std::string suffix = "-" + std::to_string(Platform::ProcessId());
    const fs::path building = dir.parent_path() / ("." + dir.filename().string() + ".new" + suffix);
    const fs::path old = dir.parent_path() / ("." + dir.filename().string() + ".old" + suffix);
    const bool there = fs::exists(dir, error);
    fs::remove_all(building, error);
    if (there) {
        fs::copy(dir, building, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error) {
            fs::remove_all(building, error);
            return Failed("copy", dir, error.message());
        }
    }
    if (!Fill(building, mazeFile, rows, game)) {
        fs::remove_all(building, error);
        return false;
    }
    if (there) {
        fs::rename(dir, old, error);
        if (error) {
            fs::remove_all(building, error);
            return Failed("replace", dir, error.message());
        }
    }
    fs::rename(building, dir, error);
    if (error) {
        const std::string reason = error.message();
        if (there) {
            fs::rename(old, dir, error);
        }
        fs::remove_all(building, error);
        return Failed("replace", dir, reason);
    }
    fs::remove_all(old, error);
    return true;
}

// a new maze, written to path (standard output when empty); 2 when it cannot be written
static int New(std::optional<uint32_t> seed, const std::string& path) {
    if (!seed) {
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
    std::vector<std::string> rows;
    if (args.size() == 2 && args[0] == "check") {
        return Check(args[1], rows);
    }
    if (!args.empty() && args[0] == "new") {
        const bool seedGiven = args.size() >= 3 && args[1] == "--seed";
        const std::optional<uint32_t> seed = seedGiven ? Options::ParseSeed(args[2]) : std::nullopt;
        const size_t fileAt = seedGiven ? 3 : 1;
        if ((!seedGiven || seed) && args.size() <= fileAt + 1) {
            return New(seed, args.size() > fileAt ? args[fileAt] : "");
        }
    }
    const bool gameGiven = args.size() == 5 && args[3] == "--datadir";
    if (args.size() >= 3 && args[0] == "build" && (args.size() == 3 || gameGiven)) {
        const int status = Check(args[1], rows);
        if (status != 0) {
            return status;
        }
        const fs::path game = gameGiven ? fs::path(args[4]) : fs::path(TRAVOLK_INSTALLED_DATADIR);
        if (!Build(args[1], rows, args[2], game)) {
            return 2;
        }
        std::cout << "Made " << args[2] << ": play it with travolk --datadir " << args[2] << std::endl;
        return 0;
    }
    std::cerr << USAGE;
    return 2;
}
