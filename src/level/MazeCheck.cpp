/*
 * Runs the maze checks in a fixed order. Problems from reading come first, and when there are any
 * they are the only findings. Otherwise the border and the fixed places are checked. Then, if the
 * start is open, one breadth-first distance table from the start is shared by the release, pellet
 * and dead-end checks. Findings are errors or warnings, and a maze is playable when it has no
 * error.
 */
#include "level/MazeCheck.h"

#include "level/Places.h"

#include <algorithm>

namespace {

bool IsPellet(char cell) {
    return cell == Maze::BIT || cell == Maze::BIG_BIT;
}

Cell StartCell() {
    return Maze::CellAt(Places::PLAYER_START.x, Places::PLAYER_START.y);
}

} // namespace

std::vector<Cell> MazeCheck::CellsOf(const Vector& centre) {
    // The box runs from centre minus half to centre plus half minus one pixel, so a far edge lying
    // exactly on a cell boundary does not reach into the next cell.
    const float half = Places::ACTOR_SIZE / 2.0f;
    const Cell first = Maze::CellAt(centre.x - half, centre.y - half);
    const Cell last = Maze::CellAt(centre.x + half - 1, centre.y + half - 1);
    std::vector<Cell> cells;
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

std::vector<MazeCheck::Finding> MazeCheck::Check(const std::string& bytes) {
    return Check(Maze::Read(bytes));
}

std::vector<MazeCheck::Finding> MazeCheck::Check(const Maze& maze) {
    std::vector<Finding> findings;
    const std::vector<Maze::Problem> problems = maze.Problems();
    for (const Maze::Problem& problem : problems) {
        findings.push_back({true, problem.cell, problem.saying});
    }
    // When reading left the format, the grid is not what the loader sees, and any later finding
    // would only follow from the read problem.
    if (!problems.empty()) {
        return findings;
    }
    CheckBorder(maze, findings);
    CheckPlaces(maze, findings);
    // from a walled start nothing is reachable: that one cell is the finding
    if (!maze.Open(StartCell())) {
        return findings;
    }
    // A distance of -1 marks a cell that cannot be reached from the start; the three checks below
    // read only this one table.
    const std::vector<std::vector<int>> distance = maze.Distances(StartCell());
    CheckRelease(maze, distance, findings);
    CheckPellets(maze, distance, findings);
    CheckDeadEnds(maze, distance, findings);
    return findings;
}

bool MazeCheck::Playable(const std::vector<Finding>& findings) {
    // Warnings, such as dead ends, never make a maze unplayable.
    return std::none_of(findings.begin(), findings.end(), [](const Finding& f) { return f.error; });
}

std::string MazeCheck::Line(const Finding& finding) {
    return Position(finding.cell) + ": " + (finding.error ? "error: " : "warning: ") + finding.saying.Text();
}

std::string MazeCheck::Position(const Cell& cell) {
    // Cells count from 0 and editors count from 1, so row 0, column 0 is written "1:1".
    return std::to_string(cell.row + 1) + ":" + std::to_string(cell.column + 1);
}

std::vector<MazeCheck::Place> MazeCheck::FixedPlaces() {
    struct Named {
        Vector centre;
        PlaceKind kind;
        Saying::Code notFree;
    };
    const Named places[] = {{Places::PLAYER_START, PLACE_PLAYER_START, Saying::SAY_START_NOT_FREE},
                            {Places::RELEASE_POINT, PLACE_RELEASE_POINT, Saying::SAY_RELEASE_NOT_FREE},
                            {Places::PEN[0], PLACE_PEN, Saying::SAY_PEN_NOT_FREE},
                            {Places::PEN[1], PLACE_PEN, Saying::SAY_PEN_NOT_FREE},
                            {Places::PEN[2], PLACE_PEN, Saying::SAY_PEN_NOT_FREE}};
    // Holds the places in the order of the table, and each place's covered cells in CellsOf's
    // order, row by row.
    std::vector<Place> cells;
    for (const Named& place : places) {
        for (const Cell& cell : CellsOf(place.centre)) {
            cells.push_back({cell, place.kind, place.notFree});
        }
    }
    return cells;
}

// The player and the enemies are kept in by walls alone: an open border cell lets them out.
void MazeCheck::CheckBorder(const Maze& maze, std::vector<Finding>& findings) {
    for (int row = 0; row < Maze::ROWS; ++row) {
        for (int column = 0; column < Maze::COLUMNS; ++column) {
            const bool border =
                row == 0 || row == Maze::ROWS - 1 || column == 0 || column == Maze::COLUMNS - 1;
            // Each open border cell is its own error, so a gap two cells wide gives two findings.
            if (border && maze.Open({row, column})) {
                findings.push_back({true, {row, column}, Saying(Saying::SAY_BORDER_OPEN)});
            }
        }
    }
}

void MazeCheck::CheckPlaces(const Maze& maze, std::vector<Finding>& findings) {
    for (const Place& place : FixedPlaces()) {
        if (!maze.Open(place.cell)) {
            findings.push_back({true, place.cell, Saying(place.notFree)});
        }
    }
}

void MazeCheck::CheckRelease(const Maze& maze, const std::vector<std::vector<int>>& distance,
                             std::vector<Finding>& findings) {
    const Cell release = Maze::CellAt(Places::RELEASE_POINT.x, Places::RELEASE_POINT.y);
    // A walled release point was already reported by CheckPlaces, so only an open but unreachable
    // one is added here.
    if (maze.Open(release) && distance[release.row][release.column] < 0) {
        findings.push_back({true, release, Saying(Saying::SAY_RELEASE_UNREACHABLE)});
    }
}

// One finding for each part of the maze that walls cut off from the start, at its first
// pellet: one misplaced wall can cut off a hundred.
void MazeCheck::CheckPellets(const Maze& maze, const std::vector<std::vector<int>>& distance,
                             std::vector<Finding>& findings) {
    // Marks the pellets whose cut-off part already has a finding, so the scan skips them later.
    std::vector<std::vector<bool>> told(Maze::ROWS, std::vector<bool>(Maze::COLUMNS, false));
    for (int row = 0; row < Maze::ROWS; ++row) {
        for (int column = 0; column < Maze::COLUMNS; ++column) {
            // The scan goes row by row from the top left, so each part's finding lands on its
            // topmost, then leftmost, pellet.
            if (!IsPellet(maze.At({row, column})) || distance[row][column] >= 0 || told[row][column]) {
                continue;
            }
            const std::vector<std::vector<int>> part = maze.Distances({row, column});
            // Starts at -1 so that the pellet found is not counted among the others. A part with
            // three pellets gives 2 and the plural saying; a lone pellet gives 0 and the singular
            // one.
            int others = -1;
            for (int r = 0; r < Maze::ROWS; ++r) {
                for (int c = 0; c < Maze::COLUMNS; ++c) {
                    if (part[r][c] >= 0 && IsPellet(maze.At({r, c}))) {
                        told[r][c] = true;
                        ++others;
                    }
                }
            }
            findings.push_back({true,
                                {row, column},
                                others > 0 ? Saying(Saying::SAY_PELLETS_UNREACHABLE, {std::to_string(others)})
                                           : Saying(Saying::SAY_PELLET_UNREACHABLE)});
        }
    }
}

// A corridor cell with one way out, reachable from the start: the enemies turn only at
// walls, so a dead end traps whoever follows the player in.
void MazeCheck::CheckDeadEnds(const Maze& maze, const std::vector<std::vector<int>>& distance,
                              std::vector<Finding>& findings) {
    for (int row = 0; row < Maze::ROWS; ++row) {
        for (int column = 0; column < Maze::COLUMNS; ++column) {
            // Only reachable cells are tested, and fewer than two open neighbours means one way
            // out; the finding's false marks it as a warning.
            if (distance[row][column] >= 0 && maze.OpenNeighbours({row, column}) < 2) {
                findings.push_back({false, {row, column}, Saying(Saying::SAY_DEAD_END)});
            }
        }
    }
}
