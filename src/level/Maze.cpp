/*
 * Reads a maze file into a fixed grid of ROWS strings of COLUMNS spaces and keeps, for each row
 * read, a RowRead record of how the reading went. Problems turns those records into Sayings placed
 * at cells. Reader hides the byte position, and ReadRow takes one row plus the line ends that
 * follow it. Open, Neighbours and Distances give the grid's four-way connectivity to the maze
 * checks.
 */
#include "level/Maze.h"

#include <cstdio>
#include <queue>

static bool IsLineEnd(int byte) {
    return byte == '\n' || byte == '\r';
}

static bool IsCellByte(int byte) {
    return byte == Maze::WALL || byte == Maze::BIT || byte == Maze::BIG_BIT || byte == Maze::EMPTY;
}

// what a stop byte (EOF: the file's end) stops the loader as
static Saying Stop(int byte) {
    if (byte == EOF) {
        return Saying(Saying::SAY_STOP_END);
    }
    // Printable ASCII other than space is shown as itself, and everything else as two hexadecimal
    // digits.
    if (byte >= 0x21 && byte < 0x7F) {
        return Saying(Saying::SAY_STOP_CHARACTER, {std::string(1, static_cast<char>(byte))});
    }
    char digits[8];
    snprintf(digits, sizeof digits, "%02X", byte);
    return Saying(Saying::SAY_STOP_BYTE, {digits});
}

// The file's bytes one at a time, EOF past the last; looking past the last marks the file's
// end as reached, unless a read error came there.
class Maze::Reader {
public:
    Reader(const std::string& bytes, bool whole) : _bytes(bytes), _whole(whole) {}
    // The unsigned char cast keeps a byte above 127 from reading as EOF, which is negative.
    int Get() { return Past() ? EOF : static_cast<unsigned char>(_bytes[_at++]); }
    int Peek() { return Past() ? EOF : static_cast<unsigned char>(_bytes[_at]); }
    bool End() const { return _end; }

private:
    bool Past() {
        const bool past = _at >= _bytes.size();
        // _end latches once a read looks past the last byte, and never for a partial buffer (whole
        // false).
        _end = _end || (past && _whole);
        return past;
    }

    const std::string& _bytes;
    const bool _whole;
    size_t _at = 0;
    bool _end = false;
};

// Cells never read stay spaces.
Maze::Maze() : _rows(ROWS, std::string(COLUMNS, ' ')) {}

Maze Maze::Read(const std::string& bytes, bool whole) {
    Reader in(bytes, whole);
    Maze maze;
    // At most ROWS rows are read, and reading stops at the first row that ends the file or stops
    // the loader, so _read can be shorter than ROWS.
    for (int row = 0; row < ROWS; ++row) {
        const RowRead read = ReadRow(in, maze._rows[row]);
        maze._read.push_back(read);
        if (read.fileEnd || read.stopByte != NO_STOP) {
            break;
        }
    }
    return maze;
}

Maze::RowRead Maze::ReadRow(Reader& in, std::string& row) {
    RowRead read;
    // cells counts the bytes stored, so it is also the column where a row broke off.
    for (; read.cells < COLUMNS; ++read.cells) {
        const int byte = in.Get();
        if (IsLineEnd(byte)) {
            read.lineEnd = true;
            break;
        }
        if (!IsCellByte(byte)) {
            read.stopByte = byte;
            break;
        }
        row[read.cells] = static_cast<char>(byte);
    }
    // A full row followed by anything other than a line end or EOF is flagged longer; that byte is
    // not consumed and starts the next row.
    read.longer = read.cells == COLUMNS && !IsLineEnd(in.Peek()) && in.Peek() != EOF;
    // Swallows "\r\n" and any blank lines, so empty lines never count as rows.
    while (IsLineEnd(in.Peek())) {
        in.Get();
    }
    // Read after the Peek above, so a file whose last row ends exactly at the last byte is seen as
    // ended here.
    read.fileEnd = in.End();
    return read;
}

std::vector<Maze::Problem> Maze::Problems() const {
    std::vector<Problem> problems;
    for (int row = 0; row < static_cast<int>(_read.size()); ++row) {
        const RowRead& read = _read[row];
        if (read.stopByte != NO_STOP) {
            problems.push_back({{row, read.cells}, Stop(read.stopByte)});
            // Nothing after a stop was read, so no later row can be reported.
            return problems;
        }
        if (read.lineEnd) {
            problems.push_back(
                {{row, read.cells}, Saying(Saying::SAY_ROW_SHORT, {std::to_string(read.cells)})});
        } else if (read.longer) {
            problems.push_back({{row, COLUMNS}, Saying(Saying::SAY_ROW_LONG)});
        }
        // A file ending before the last row also reports the rows it never reached, placed at the
        // start of the next row.
        if (read.fileEnd && row < ROWS - 1) {
            problems.push_back({{row + 1, 0}, Saying(Saying::SAY_ROWS_MISSING, {std::to_string(row + 1)})});
        }
    }
    return problems;
}

char Maze::At(const Cell& cell) const {
    return _rows[cell.row][cell.column];
}

bool Maze::Open(const Cell& cell) const {
    // Cells outside the grid count as closed, so a border cell has fewer open neighbours and
    // searches never leave the grid.
    return cell.row >= 0 && cell.row < ROWS && cell.column >= 0 && cell.column < COLUMNS && At(cell) != WALL;
}

std::vector<Cell> Maze::Neighbours(const Cell& cell) {
    // Always four cells in the order up, down, left, right, some possibly outside the grid.
    return {{cell.row - 1, cell.column},
            {cell.row + 1, cell.column},
            {cell.row, cell.column - 1},
            {cell.row, cell.column + 1}};
}

int Maze::OpenNeighbours(const Cell& cell) const {
    int open = 0;
    for (const Cell& next : Neighbours(cell)) {
        open += Open(next);
    }
    return open;
}

std::vector<std::vector<int>> Maze::Distances(const Cell& from) const {
    // -1 marks cells not reached; a closed start leaves every cell at -1.
    std::vector<std::vector<int>> distance(ROWS, std::vector<int>(COLUMNS, -1));
    if (!Open(from)) {
        return distance;
    }
    distance[from.row][from.column] = 0;
    std::queue<Cell> todo;
    todo.push(from);
    while (!todo.empty()) {
        const Cell cell = todo.front();
        todo.pop();
        for (const Cell& next : Neighbours(cell)) {
            // Breadth first, so each cell is set once, at its shortest four-way distance: a
            // start's open neighbour gets 1 and that neighbour's other open neighbours get 2.
            if (Open(next) && distance[next.row][next.column] < 0) {
                distance[next.row][next.column] = distance[cell.row][cell.column] + 1;
                todo.push(next);
            }
        }
    }
    return distance;
}

Cell Maze::CellAt(float x, float y) {
    // Row from y and column from x, truncated by integer division, so any point inside a cell's
    // CELL by CELL square maps to that cell.
    return {static_cast<int>(y) / CELL, static_cast<int>(x) / CELL};
}
