/*
 * Builds the level's objects from the maze file. The constructor sizes the map from its picture
 * and moves the stored position to the picture's centre. LoadMap reads the file, and ReadMap walks
 * the rows the Maze read, creating a Wall, Bit or BigBit for each cell, handing each one to
 * Game::AddGameObject and logging how the reading went. Because the centre is stored, ReadMap
 * subtracts half the size again to find the grid's corner, so it must run on a map whose position
 * has not moved since the grid was placed.
 */
#include "level/Map.h"

#include "actors/BigBit.h"
#include "actors/Bit.h"
#include "actors/Wall.h"
#include "app/Game.h"
#include "core/Files.h"
#include "core/Log.h"
#include "level/Maze.h"
#include "video/Graphics.h"
#include "video/PlayArea.h"

Map::Map(const Vector& pos) : GameObject(pos) {
    _texture = Graphics::GetTexture(GFX_MAP);
    // without its picture the map still spans the screen, so the grid keeps its place
    _width = _texture ? _texture->width : PlayArea::WIDTH;
    _height = _texture ? _texture->height : PlayArea::HEIGHT;
    _transform->pos.x += _width * 0.5f;
    _transform->pos.y += _height * 0.5f;
}

void Map::LoadMap() {
    const Files::Content file = Files::Read("res/txt/map");
    if (!file.opened) {
        Log::Error("Could not load map");
        return;
    }
    ReadMap(file.bytes, file.whole);
}

void Map::ReadMap(const std::string& bytes, bool whole) {
    const Maze maze = Maze::Read(bytes, whole);
    const Vector& pos = GetPos();
    // The grid's origin is the picture's top-left corner moved 8 right and down; each column and
    // row then adds one CELL.
    const float x0 = (pos.x + 8) - _width * 0.5f;
    const float y0 = (pos.y + 8) - _height * 0.5f;
    // Only the rows the loader reached are walked, and within each row only read.cells cells, so a
    // short row places nothing past where it stopped.
    for (int row = 0; row < static_cast<int>(maze.RowsRead().size()); ++row) {
        const Maze::RowRead& read = maze.RowsRead()[row];
        for (int column = 0; column < read.cells; ++column) {
            AddCell(maze.At({row, column}), Vector{x0 + static_cast<float>(Maze::CELL * column),
                                                   y0 + static_cast<float>(Maze::CELL * row), 0});
        }
        if (read.lineEnd) {
            Log::Line("New Line");
        }
        const bool stopped = read.stopByte != Maze::NO_STOP;
        if (stopped) {
            // the end of the file shows as the byte 0xFF, which no cell uses
            Log::Error(std::string("unexpected character in map file: ") + static_cast<char>(read.stopByte));
        }
        if (read.fileEnd) {
            Log::Line("EOF reached");
        }
        // Placing stops at the first row that ended the file or stopped the loader, after its own
        // cells are added and the lines are logged.
        if (read.fileEnd || stopped) {
            Log::Line("Error!");
            return;
        }
    }
}

void Map::AddCell(char byte, const Vector& centre) {
    switch (byte) {
    case Maze::WALL:
        Game::AddGameObject(new Wall(centre));
        break;
    case Maze::BIT:
        Game::AddGameObject(new Bit(centre));
        break;
    case Maze::BIG_BIT:
        Game::AddGameObject(new BigBit(centre));
        break;
    // Empty cells, and any other byte, create no object.
    default:
        break;
    }
}
