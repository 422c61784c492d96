/*
 * Builds a maze's data folder: the maze file, a picture drawn from its rows, the game's other
 * pictures and a link to (or copy of) the font. Make builds into a hidden sibling folder named
 * with the process id, starting from a copy of any folder already there. It then swaps the result
 * into place with two renames in the same parent, undoing the first if the second fails. Each
 * failure fills the caller's failure text through Failed and removes the partial sibling.
 */
#include "app/MazeFolder.h"

#include "core/Files.h"
#include "level/MazePicture.h"
#include "platform/Platform.h"
#include "video/PngWriter.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

// what failed and why, in failure; false
static bool Failed(const std::string& what, const fs::path& path, const std::string& reason,
                   std::string& failure) {
    failure = "cannot " + what + " " + path.string() + " (" + reason + ")";
    return false;
}

// The data folder's files written into folder, which may hold an earlier one's. The font
// is a link to the game's where the system allows one, a copy elsewhere.
bool MazeFolder::Fill(const fs::path& folder, const std::string& bytes, const std::vector<std::string>& rows,
                      const fs::path& game, std::string& failure) {
    std::error_code error;
    for (const char* sub : {"res/txt", "res/gfx", "res/fnt"}) {
        // create_directories answers false with no error when the folder already exists, so only a
        // set error counts as a failure.
        if (!fs::create_directories(folder / sub, error) && error) {
            return Failed("make", folder / sub, error.message(), failure);
        }
    }
    // errno is cleared so that a failing write reports its own cause and not one left by an
    // earlier call.
    errno = 0;
    if (!Files::Write((folder / "res/txt/map").string(), bytes)) {
        return Failed("write", folder / "res/txt/map", std::strerror(errno), failure);
    }
    for (const char* picture : {"bit.png", "zop.png", "unicorn.png"}) {
        if (!fs::copy_file(game / "res/gfx" / picture, folder / "res/gfx" / picture,
                           fs::copy_options::overwrite_existing, error)) {
            return Failed("copy", game / "res/gfx" / picture, error.message(), failure);
        }
    }
    const fs::path font = folder / "res/fnt/libsans.ttf";
    // The canonical path gives the link an absolute target, which still resolves from the cache
    // folder the link lives in.
    const fs::path gameFont = fs::canonical(game / "res/fnt/libsans.ttf", error);
    if (error) {
        return Failed("find", game / "res/fnt/libsans.ttf", error.message(), failure);
    }
    // Any earlier font or link is removed first, because create_symlink fails on a name that is
    // already taken.
    fs::remove(font, error);
    fs::create_symlink(gameFont, font, error);
    // Where the link cannot be made, a copy is tried; copy_file resets error, so only a failed
    // copy is reported.
    if (error && !fs::copy_file(gameFont, font, error)) {
        return Failed("make", font, error.message(), failure);
    }
    const fs::path picture = folder / "res/gfx/map4.png";
    errno = 0;
    if (!PngWriter::Write(MazePicture::Draw(rows), picture.string())) {
        // When the writer leaves errno at zero there is no system cause, so a plain reason is
        // given instead.
        return Failed("write", picture, errno != 0 ? std::strerror(errno) : "the picture could not be made",
                      failure);
    }
    return true;
}

bool MazeFolder::Make(const std::string& bytes, const std::vector<std::string>& rows, const fs::path& asked,
                      const fs::path& game, std::string& failure) {
    std::error_code error;
    // A link is resolved so the folder it points to is replaced rather than the link itself.
    fs::path dir = (fs::is_symlink(asked, error) ? fs::canonical(asked, error) : fs::absolute(asked, error))
                       .lexically_normal();
    // For example, "mazes/one/" normalises to a path whose last part is empty, so its parent
    // "mazes/one" is the folder meant.
    if (!dir.has_filename()) {
        dir = dir.parent_path(); // written with a slash at its end
    }
    const std::string suffix = "-" + std::to_string(Platform::ProcessId());
    // For a folder /c/maze-ab and process 42, this builds /c/.maze-ab.new-42 and sets the old one
    // aside as /c/.maze-ab.old-42, so two processes never share a working folder.
    const fs::path building = dir.parent_path() / ("." + dir.filename().string() + ".new" + suffix);
    const fs::path old = dir.parent_path() / ("." + dir.filename().string() + ".old" + suffix);
    const bool there = fs::exists(dir, error);
    // Leftovers from an earlier run with the same process id are cleared before building.
    fs::remove_all(building, error);
    if (there) {
        // Links are copied as links, so a font linked by an earlier build stays a link.
        fs::copy(dir, building, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        if (error) {
            fs::remove_all(building, error);
            return Failed("copy", dir, error.message(), failure);
        }
    }
    if (!Fill(building, bytes, rows, game, failure)) {
        fs::remove_all(building, error);
        return false;
    }
    if (there) {
        fs::rename(dir, old, error);
        if (error) {
            fs::remove_all(building, error);
            return Failed("replace", dir, error.message(), failure);
        }
    }
    fs::rename(building, dir, error);
    if (error) {
        const std::string reason = error.message();
        if (there) {
            // The old folder is put back, so a failed swap leaves the folder as it was.
            fs::rename(old, dir, error);
        }
        fs::remove_all(building, error);
        return Failed("replace", dir, reason, failure);
    }
    fs::remove_all(old, error);
    return true;
}
