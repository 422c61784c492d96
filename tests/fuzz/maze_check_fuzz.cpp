// The maze check on arbitrary bytes, and the report the page reads of it: a maze it takes,
// written back as the editor writes it and read again, has the same cells and the same
// findings, reported the same.
#include "app/PageAnswers.h"
#include "level/Maze.h"
#include "level/MazeCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Maze maze = Maze::Read(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<MazeCheck::Finding> findings = MazeCheck::Check(maze);
    const std::string report = PageAnswers::Report({MazeCheck::Playable(findings), false, findings});
    if (!MazeCheck::Playable(findings)) {
        return 0;
    }
    std::string text;
    for (const std::string& row : maze.Rows()) {
        text += row + "\n";
    }
    const Maze again = Maze::Read(text);
    const std::vector<MazeCheck::Finding> foundAgain = MazeCheck::Check(again);
    if (again.Rows() != maze.Rows() ||
        PageAnswers::Report({MazeCheck::Playable(foundAgain), false, foundAgain}) != report) {
        std::fprintf(stderr, "the maze written back reads otherwise:\n%s\n", text.c_str());
        std::abort();
    }
    return 0;
}
