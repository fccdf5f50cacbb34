// Pixel positions of everything on the board, computed from the board alone.
#include "board_layout.h"

#include "equations.h"
#include "letters.h"

#include <algorithm>

namespace zb {

namespace {

int rowY(const BoardLayout& layout, int boardRow)
{
    switch (boardRow) {
    case 0: return layout.y0;
    case 1: return layout.y0 + ColumnOperatorRowY;
    case 2: return layout.y0 + SecondNumberRowY;
    default: return layout.y0 + ResultRowY;
    }
}

struct WordColumn {
    int firstCell; // counted from the board's left edge
    int width;     // in cells
};

// Two free cells separate neighbouring word columns. Widths 3, 4 and 5 put the columns at cells 0,
// 5 and 11, and the last one ends at 16, the cellCount that layoutBoard computes.
WordColumn wordColumn(const ColumnWidths& widths, int boardColumn)
{
    switch (boardColumn) {
    case 0: return {0, widths.w0};
    case 2: return {widths.w0 + 2, widths.w2};
    default: return {widths.w0 + widths.w2 + 4, widths.w3};
    }
}

} // namespace

BoardLayout layoutBoard(const Board& board, const ColumnWidths& widths, int width, int height)
{
    BoardLayout layout;
    layout.cellCount = widths.w0 + widths.w2 + widths.w3 + 4;
    layout.x0 = halfOf(width - CellPitch * layout.cellCount);
    layout.y0 = halfOf(height - BoardHeight);

    // Right-aligned: the last character of every word stands in the column's last cell.
    for (const CellPos p : WordCells) {
        const std::string& word = board.cell(p);
        const WordColumn column = wordColumn(widths, p.column);
        const int endCell = column.firstCell + column.width;
        const int length = static_cast<int>(word.size());
        // In a column 3 wide starting at cell 0, a word of two characters takes cells 1 and 2. The
        // widths must fit the longest word of each column, or its text starts left of the column.
        for (int k = 0; k < length; ++k) {
            const int x = layout.x0 + CellPitch * (endCell - length + k);
            layout.items.push_back({x, rowY(layout, p.row), word[static_cast<std::size_t>(k)],
                                    BoardItemKind::WordCharacter, p});
        }
    }

    // Equals signs and row operators sit in the middle of their two-cell gaps.
    const int equalsX = layout.x0 + CellPitch * (widths.w0 + widths.w2 + 2) + CellCentre;
    // The sign has no cell of its own on the board, so it is filed under the result cell to its
    // right; equationBox depends on this.
    for (const int row : {0, 2, 3})
        layout.items.push_back({equalsX, rowY(layout, row), '=', BoardItemKind::EqualsSign, {row, 3}});

    const int rowOperatorX = layout.x0 + CellPitch * widths.w0 + CellCentre;
    for (const int row : {0, 2, 3}) {
        // An empty operator cell adds no item, and the check also keeps front() from being called
        // on an empty string.
        const std::string& text = board.cell({row, 1});
        if (!text.empty())
            layout.items.push_back({rowOperatorX, rowY(layout, row), text.front(),
                                    BoardItemKind::RowOperator, {row, 1}});
    }

    // A column operator is centred over its word column.
    for (const int column : {0, 2, 3}) {
        const std::string& text = board.cell({1, column});
        if (text.empty())
            continue;
        const WordColumn wc = wordColumn(widths, column);
        // Half the column's width, less half a cell, gives the left edge of the operator's own
        // cell: the offset is 0 for a width of 1 and two CellCentre for a width of 3.
        const int x = layout.x0 + CellPitch * wc.firstCell + CellCentre * wc.width - CellCentre;
        layout.items.push_back({x, rowY(layout, 1), text.front(), BoardItemKind::ColumnOperator,
                                {1, column}});
    }

    layout.ruleX1 = layout.x0 - RuleOverhang;
    layout.ruleX2 = layout.x0 + CellPitch * layout.cellCount + RuleOverhang;
    layout.ruleY = layout.y0 + RuleY;
    return layout;
}

PixelBox equationBox(const BoardLayout& layout, int equation)
{
    // An index outside the table throws std::out_of_range.
    const Equation& e = AllEquations.at(static_cast<std::size_t>(equation));
    PixelBox box;
    // An equals sign names its row's result cell, but belongs to the row's equation only.
    const bool column = e.left.row != e.right.row;
    for (const BoardItem& item : layout.items) {
        const CellPos cell = item.cell;
        if (!(cell == e.left || cell == e.op || cell == e.right || cell == e.result))
            continue;
        // Without this, the equation down column 3 would take in the equals signs of its rows, and
        // its box would stretch left into the gap.
        if (column && item.kind == BoardItemKind::EqualsSign)
            continue;
        // Width 0 means that no item has been taken yet. The first one sets the box outright, as a
        // minimum against the initial zeros would pull it to the origin. If no item matches, the
        // empty box is returned.
        if (box.width == 0) {
            box = {item.x, item.y, CellPitch, CellPitch};
            continue;
        }
        // The far edges are taken before x and y change, because they are computed from the old
        // values. With a pitch of 20, a box at 100 of width 20 and an item at 60 give right 120,
        // then x 60 and width 60.
        const int right = std::max(box.x + box.width, item.x + CellPitch);
        const int bottom = std::max(box.y + box.height, item.y + CellPitch);
        box.x = std::min(box.x, item.x);
        box.y = std::min(box.y, item.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
    }
    return box;
}

int pictureHolderFor(char character, const SymbolOrder& order)
{
    // Letters come first and follow the current picture order; the signs have fixed holders. Any
    // other character ends up as the division sign, so pass only characters that stand on the
    // board.
    const int letter = letterIndexOf(character);
    if (letter >= 0)
        return pictureHolderOf(order, letter);
    switch (character) {
    case '+': return PlusHolder;
    case '-': return MinusHolder;
    case '*': return TimesHolder;
    case '=': return EqualsHolder;
    default: return DivisionHolder;
    }
}

} // namespace zb
