#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A data folder for a maze, as the game runs in one: the maze as res/txt/map, its picture
// drawn from it, and the game's other pictures and its font from the game's own folder. The
// maze tool makes one where the player asks; the game, for a maze it is handed, in the
// player's cache.
class MazeFolder {
public:
    // Makes folder the maze's data folder (the file's bytes, and its rows as the game reads
    // them). Made beside folder, from a copy of it where it is there so that files of the
    // player's stay, and renamed into place: folder is either as it was, or whole. False,
    // with what failed in failure ("cannot copy PATH (why)").
    static bool Make(const std::string& bytes, const std::vector<std::string>& rows,
                     const std::filesystem::path& folder, const std::filesystem::path& game,
                     std::string& failure);

private:
    MazeFolder() {}

    static bool Fill(const std::filesystem::path& folder, const std::string& bytes,
                     const std::vector<std::string>& rows, const std::filesystem::path& game,
                     std::string& failure);
};
