#pragma once

#include "video/Image.h"

#include <cstdint>
#include <string>
#include <vector>

// Draws the maze picture from the maze file: every wall cell is a 16 x 16 square of the
// picture, so the picture and the walls agree pixel for pixel.
class MazePicture {
public:
    // the walls' colours, as RGBA
    static constexpr uint32_t WALL_FILL = 0x101850FF;
    static constexpr uint32_t WALL_OUTLINE = 0x5070FFFF;

    static Image Draw(const std::vector<std::string>& rows);

private:
    static bool IsWall(const std::vector<std::string>& rows, int column, int row);
    static bool IsOutline(const std::vector<std::string>& rows, int column, int row, int x, int y);
};
