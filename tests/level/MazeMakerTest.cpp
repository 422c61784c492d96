// New mazes: fair by the maze check over many seeds, mirrored, corridors one cell wide,
// about the game's own maze's pellets, each seed its own maze, and the same maze for a seed
// in every build.
#include "level/MazeMaker.h"

#include "core/Files.h"
#include "level/MazeCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

int Pellets(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), char{Maze::BIT}) +
                            std::count(text.begin(), text.end(), char{Maze::BIG_BIT}));
}

// an open 2 x 2 block's top left cell, if the maze has one
bool HasOpenBlock(const Maze& maze, Cell& at) {
    for (int row = 0; row + 1 < Maze::ROWS; ++row) {
        for (int column = 0; column + 1 < Maze::COLUMNS; ++column) {
            if (maze.Open({row, column}) && maze.Open({row + 1, column}) && maze.Open({row, column + 1}) &&
                maze.Open({row + 1, column + 1})) {
                at = {row, column};
                return true;
            }
        }
    }
    return false;
}

// FNV-1a, 64 bits: a maze pinned in a line
uint64_t Hash(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

} // namespace

TEST(MazeMaker, EverySeedsMazeIsFairMirroredNarrowAndItsOwn) {
    const int gamePellets = Pellets(Files::Read(std::string(TRAVOLK_SOURCE_DIR) + "/res/txt/map").bytes);
    std::set<std::string> made;
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        const std::string text = MazeMaker::Make(seed * 2654435761u);
        made.insert(text);
        const Maze maze = Maze::Read(text);
        const std::vector<MazeCheck::Finding> findings = MazeCheck::Check(maze);
        ASSERT_TRUE(findings.empty()) << "seed " << seed << ": " << MazeCheck::Line(findings[0]) << "\n"
                                      << text;
        for (const std::string& row : maze.Rows()) {
            ASSERT_TRUE(std::equal(row.begin(), row.end(), row.rbegin())) << "seed " << seed << ": " << row;
        }
        Cell block;
        ASSERT_FALSE(HasOpenBlock(maze, block))
            << "seed " << seed << ": " << MazeCheck::Position(block) << "\n"
            << text;
        ASSERT_EQ(std::count(text.begin(), text.end(), char{Maze::BIG_BIT}), 4) << "seed " << seed;
        ASSERT_LE(std::abs(Pellets(text) - gamePellets) * 5, gamePellets)
            << "seed " << seed << ": " << Pellets(text);
    }
    EXPECT_EQ(made.size(), 2000u);
}

// A changed maker changes these: a seed a player kept would play another maze.
TEST(MazeMaker, SeedsKeepTheirMazes) {
    const struct {
        uint32_t seed;
        uint64_t hash;
    } pinned[] = {
        {0, 7697053849774293601ull}, {42, 11965127176455554777ull}, {4294967295u, 3164555048857308897ull}};
    for (const auto& maze : pinned) {
        const std::string text = MazeMaker::Make(maze.seed);
        EXPECT_EQ(Hash(text), maze.hash) << "seed " << maze.seed << "\n" << text;
    }
}
