// The board: a 4 x 4 grid of cell texts with fixed roles, and the record order of its
// fifteen non-empty cells (the order of catalogue lines and of the window's cell fields).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zb {

inline constexpr std::size_t MaxCellLength = 10;
inline constexpr int RecordCellCount = 15;

struct CellPos {
    int row = 0;
    int column = 0;
    friend constexpr bool operator==(CellPos, CellPos) = default;
};

constexpr int cellSlot(CellPos p)
{
    return 4 * p.row + p.column;
}

// Cell (1,1) is skipped: it is always empty.
inline constexpr std::array<CellPos, RecordCellCount> RecordOrder = {{
    {0, 0}, {0, 1}, {0, 2}, {0, 3},
    {1, 0}, {1, 2}, {1, 3},
    {2, 0}, {2, 1}, {2, 2}, {2, 3},
    {3, 0}, {3, 1}, {3, 2}, {3, 3},
}};

// The nine word cells in record order: number rows 0, 2, 3 times word columns 0, 2, 3.
inline constexpr std::array<CellPos, 9> WordCells = {{
    {0, 0}, {0, 2}, {0, 3}, {2, 0}, {2, 2}, {2, 3}, {3, 0}, {3, 2}, {3, 3},
}};

inline constexpr CellPos BlankCell = {1, 1};

enum class CellRole { Word, Operator, Blank };

CellRole roleOf(CellPos p);

// Record position k (1 ... 15) of a cell; 0 for the blank cell.
int recordPositionOf(CellPos p);

// The fifteen cell texts of one puzzle in record order.
using CellTexts = std::array<std::string, RecordCellCount>;

// The text of cell p in a record (p is not the blank cell).
inline const std::string& cellOfRecord(const CellTexts& cells, CellPos p)
{
    return cells.at(static_cast<std::size_t>(recordPositionOf(p) - 1));
}

class Board {
public:
    const std::string& cell(CellPos p) const { return cells_[static_cast<std::size_t>(cellSlot(p))]; }

    // A cell keeps at most the first ten characters of what it is given.
    void setCell(CellPos p, std::string_view text);

    static Board fromRecord(const CellTexts& cells);

    friend bool operator==(const Board&, const Board&) = default;

private:
    std::array<std::string, 16> cells_;
};

} // namespace zb
