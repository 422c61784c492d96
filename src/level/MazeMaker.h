#pragma once

#include "level/Maze.h"

#include <cstdint>
#include <string>
#include <vector>

// A new maze for a seed, the same on every platform and build. Its corridors are one cell
// wide and run along rows and columns that the seed spaces out, through the player's start
// and the release point and round the pen; they join every crossing, with no dead end, and
// the left half is mirrored to the right. Pellets lie on every open cell but the pen's, a
// big one in each quarter near the border. The maze check finds nothing in it.
class MazeMaker {
public:
    // as a maze file holds it: each row of cells ends with a line end
    static std::string Make(uint32_t seed);

private:
    // a crossing of a corridor row and a corridor column of the left half, by their indices
    struct Node {
        int row;
        int column;
    };

    explicit MazeMaker(uint32_t seed);

    // the seed's numbers: the next, and one from 0 to count - 1
    uint32_t Next();
    int Below(int count);
    // from first to last in steps of minStep to maxStep cells, through each of through
    std::vector<int> Lines(int first, int last, std::vector<int> through, int minStep, int maxStep);
    // whether the blank maze leaves a cell to carve (not the border, not the pen)
    static bool Usable(char blankCell);

    // carving
    void Carve();
    void Span();
    void AddLoops();
    void LeaveNoDeadEnd();
    void PlaceBigBits();
    void Join(const Node& from, const Node& to);
    // the cell and its mirror
    void Open(const Cell& cell, char content);

    // the crossings
    Cell CellOf(const Node& node) const;
    bool IsMiddle(const Node& node) const;
    bool InTree(const Node& node) const;
    bool Joinable(const Node& from, const Node& to) const;
    bool Joined(const Node& from, const Node& to) const;
    std::vector<Node> Neighbours(const Node& node) const;
    int Index(const Node& node) const;
    int Degree(const Node& node) const;
    int Pellets() const;

    std::string Text() const;

    uint32_t _state;
    std::vector<std::string> _blank;
    std::vector<std::string> _rows;
    std::vector<int> _lineRows;    // the corridor rows
    std::vector<int> _lineColumns; // the corridor columns of the left half, the middle last
    std::vector<int> _crossings;   // the corridor rows (indices) that must cross the middle
    // by node index: whether a node is open, and joined to the node right of it, below it
    std::vector<bool> _open;
    std::vector<bool> _joinedRight;
    std::vector<bool> _joinedDown;
};
