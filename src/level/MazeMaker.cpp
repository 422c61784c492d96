#include "level/MazeMaker.h"

#include "core/Files.h"
#include "level/BlankMaze.h"
#include "level/Maze.h"
#include "level/Places.h"

#include <algorithm>
#include <utility>

namespace {
// the last column of the left half: a corridor there crosses into its mirror
const int MIDDLE = Maze::COLUMNS / 2 - 1;
// the corridors' spacing, in cells from one to the next: walls one to three cells thick
const int ROW_STEP_MIN = 2;
const int ROW_STEP_MAX = 4;
const int COLUMN_STEP_MIN = 2;
const int COLUMN_STEP_MAX = 4;
// the pellets a maze is given loops until it has, from the one to the other: about the
// game's own maze's
const int PELLETS_MIN = 300;
const int PELLETS_MAX = 360;
} // namespace

std::string MazeMaker::Make(uint32_t seed) {
    MazeMaker maker(seed);
    maker.Carve();
    return maker.Text();
}

// The blank maze's border and pen, walls everywhere else to carve the corridors from.
MazeMaker::MazeMaker(uint32_t seed) : _state(seed) {
    for (std::string row : Files::Lines(BlankMaze::Text())) {
        _blank.push_back(row);
        for (char& cell : row) {
            cell = Usable(cell) ? Maze::WALL : cell;
        }
        _rows.push_back(row);
    }
}

// a 32-bit generator of its own (the standard library's distributions differ between
// libraries): the seed's state stepped by a Weyl sequence and mixed (splitmix32)
uint32_t MazeMaker::Next() {
    uint32_t z = (_state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

int MazeMaker::Below(int count) {
    return static_cast<int>(Next() % static_cast<uint32_t>(count));
}

bool MazeMaker::Usable(char blankCell) {
    return blankCell == Maze::BIT || blankCell == Maze::BIG_BIT;
}

std::vector<int> MazeMaker::Lines(int first, int last, std::vector<int> through, int minStep, int maxStep) {
    std::vector<int> lines{first};
    through.push_back(last);
    for (const int stop : through) {
        while (lines.back() < stop) {
            const int left = stop - lines.back();
            int step = left <= maxStep ? left : minStep + Below(maxStep - minStep + 1);
            if (left - step != 0 && left - step < minStep) {
                step = left - minStep;
            }
            lines.push_back(lines.back() + step);
        }
    }
    return lines;
}

// The corridors' rows pass the release point and the player's start; a tree of corridors
// from the start joins every crossing of the left half, and the middle where the start and
// the release point need it; a corridor more wherever one ends; then loops.
void MazeMaker::Carve() {
    const int releaseRow = Maze::CellAt(Places::RELEASE_POINT.x, Places::RELEASE_POINT.y).row;
    const int startRow = Maze::CellAt(Places::PLAYER_START.x, Places::PLAYER_START.y).row;
    _lineRows = Lines(1, Maze::ROWS - 2, {releaseRow, startRow}, ROW_STEP_MIN, ROW_STEP_MAX);
    _lineColumns = Lines(1, MIDDLE, {}, COLUMN_STEP_MIN, COLUMN_STEP_MAX);
    const size_t nodes = _lineRows.size() * _lineColumns.size();
    _open.assign(nodes, false);
    _joinedRight.assign(nodes, false);
    _joinedDown.assign(nodes, false);
    for (size_t row = 0; row < _lineRows.size(); ++row) {
        if (_lineRows[row] == releaseRow || _lineRows[row] == startRow) {
            _crossings.push_back(static_cast<int>(row));
        }
    }
    Span();
    LeaveNoDeadEnd();
    AddLoops();
    PlaceBigBits();
}

// the node's cell in the grid
Cell MazeMaker::CellOf(const Node& node) const {
    return {_lineRows[node.row], _lineColumns[node.column]};
}

bool MazeMaker::IsMiddle(const Node& node) const {
    return node.column + 1 == static_cast<int>(_lineColumns.size());
}

// every cell from one node to the next free of the pen, and no corridor down the middle
// (it would be two cells wide with its mirror)
bool MazeMaker::Joinable(const Node& from, const Node& to) const {
    if (from.column == to.column && IsMiddle(from)) {
        return false;
    }
    const Cell a = CellOf(from);
    const Cell b = CellOf(to);
    for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
        for (int column = std::min(a.column, b.column); column <= std::max(a.column, b.column); ++column) {
            if (!Usable(_blank[row][column])) {
                return false;
            }
        }
    }
    return true;
}

// the nodes a corridor could join this one to: right, left, down, up
std::vector<MazeMaker::Node> MazeMaker::Neighbours(const Node& node) const {
    const int rows = static_cast<int>(_lineRows.size());
    const int columns = static_cast<int>(_lineColumns.size());
    std::vector<Node> next;
    for (const Node& other : {Node{node.row, node.column + 1}, Node{node.row, node.column - 1},
                              Node{node.row + 1, node.column}, Node{node.row - 1, node.column}}) {
        if (other.row >= 0 && other.row < rows && other.column >= 0 && other.column < columns &&
            Joinable(node, other)) {
            next.push_back(other);
        }
    }
    return next;
}

int MazeMaker::Index(const Node& node) const {
    return node.row * static_cast<int>(_lineColumns.size()) + node.column;
}

bool MazeMaker::Joined(const Node& from, const Node& to) const {
    const Node& first = Index(from) < Index(to) ? from : to;
    return from.row == to.row ? _joinedRight[Index(first)] : _joinedDown[Index(first)];
}

// the corridors that leave the node, a middle one's mirror among them
int MazeMaker::Degree(const Node& node) const {
    int degree = IsMiddle(node) && _open[Index(node)] ? 1 : 0;
    for (const Node& other : Neighbours(node)) {
        degree += Joined(node, other) ? 1 : 0;
    }
    return degree;
}

void MazeMaker::Join(const Node& from, const Node& to) {
    const Node& first = Index(from) < Index(to) ? from : to;
    (from.row == to.row ? _joinedRight : _joinedDown)[Index(first)] = true;
    _open[Index(from)] = true;
    _open[Index(to)] = true;
    const Cell a = CellOf(from);
    const Cell b = CellOf(to);
    for (int row = std::min(a.row, b.row); row <= std::max(a.row, b.row); ++row) {
        for (int column = std::min(a.column, b.column); column <= std::max(a.column, b.column); ++column) {
            Open({row, column}, Maze::BIT);
        }
    }
}

void MazeMaker::Open(const Cell& cell, char content) {
    _rows[cell.row][cell.column] = content;
    _rows[cell.row][Maze::COLUMNS - 1 - cell.column] = content;
}

// whether the tree may reach the node: the middle only where a crossing is wanted
bool MazeMaker::InTree(const Node& node) const {
    if (!IsMiddle(node)) {
        return true;
    }
    for (const int row : _crossings) {
        if (row == node.row) {
            return true;
        }
    }
    return false;
}

// a random tree of corridors grown from the crossing at the player's start (Prim's way)
void MazeMaker::Span() {
    const int middle = static_cast<int>(_lineColumns.size()) - 1;
    const Node start{_crossings.back(), middle};
    _open[Index(start)] = true;
    std::vector<std::pair<Node, Node>> frontier;
    const auto reach = [&](const Node& from) {
        for (const Node& to : Neighbours(from)) {
            if (!_open[Index(to)] && InTree(to)) {
                frontier.emplace_back(from, to);
            }
        }
    };
    reach(start);
    while (!frontier.empty()) {
        const size_t pick = static_cast<size_t>(Below(static_cast<int>(frontier.size())));
        const std::pair<Node, Node> edge = frontier[pick];
        frontier[pick] = frontier.back();
        frontier.pop_back();
        if (!_open[Index(edge.second)]) {
            Join(edge.first, edge.second);
            reach(edge.second);
        }
    }
}

// Loops, until the maze has about the pellets of the game's own: corridors between
// crossings, and ways across the middle, so that the player has ways round an enemy.
void MazeMaker::AddLoops() {
    std::vector<std::pair<Node, Node>> loops;
    for (int row = 0; row < static_cast<int>(_lineRows.size()); ++row) {
        for (int column = 0; column < static_cast<int>(_lineColumns.size()); ++column) {
            const Node node{row, column};
            for (const Node& other : Neighbours(node)) {
                if (Index(other) > Index(node) && !Joined(node, other)) {
                    loops.emplace_back(node, other);
                }
            }
        }
    }
    for (size_t i = loops.size(); i > 1; --i) {
        std::swap(loops[i - 1], loops[static_cast<size_t>(Below(static_cast<int>(i)))]);
    }
    const int pellets = PELLETS_MIN + Below(PELLETS_MAX - PELLETS_MIN + 1);
    for (size_t i = 0; i < loops.size() && Pellets() < pellets; ++i) {
        Join(loops[i].first, loops[i].second);
    }
}

int MazeMaker::Pellets() const {
    int count = 0;
    for (const std::string& row : _rows) {
        count += static_cast<int>(std::count(row.begin(), row.end(), char{Maze::BIT}));
    }
    return count;
}

// every open node with one corridor gets another, to an open node where it can
void MazeMaker::LeaveNoDeadEnd() {
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < static_cast<int>(_lineRows.size()); ++row) {
            for (int column = 0; column < static_cast<int>(_lineColumns.size()); ++column) {
                const Node node{row, column};
                if (!_open[Index(node)] || Degree(node) >= 2) {
                    continue;
                }
                std::vector<Node> open;
                std::vector<Node> any;
                for (const Node& other : Neighbours(node)) {
                    if (!Joined(node, other)) {
                        (_open[Index(other)] ? open : any).push_back(other);
                    }
                }
                const std::vector<Node>& choice = open.empty() ? any : open;
                if (!choice.empty()) {
                    Join(node, choice[static_cast<size_t>(Below(static_cast<int>(choice.size())))]);
                    changed = true;
                }
            }
        }
    }
}

// a big pellet on an open crossing of the two outer columns above the release point, and
// one below the player's start; mirrored, one in each quarter
void MazeMaker::PlaceBigBits() {
    for (const bool top : {true, false}) {
        std::vector<Node> choice;
        for (int row = 0; row < static_cast<int>(_lineRows.size()); ++row) {
            const bool inPart = top ? row < _crossings.front() : row > _crossings.back();
            for (int column = 0; column < 2; ++column) {
                if (inPart && _open[Index({row, column})]) {
                    choice.push_back({row, column});
                }
            }
        }
        Open(CellOf(choice[static_cast<size_t>(Below(static_cast<int>(choice.size())))]), Maze::BIG_BIT);
    }
}

std::string MazeMaker::Text() const {
    std::string text;
    for (const std::string& row : _rows) {
        text += row + "\n";
    }
    return text;
}
