/*
 * Sorts the grid's cells by role and converts between record positions and grid slots. fromRecord
 * passes each text through setCell, so the length limit holds for whole records too. The blank
 * cell has no record position and stays empty there.
 */
#include "board.h"

#include <algorithm>

namespace zb {

CellRole roleOf(CellPos p)
{
    if (p == BlankCell)
        return CellRole::Blank;
    const bool numberRow = p.row != 1;
    const bool wordColumn = p.column != 1;
    return numberRow && wordColumn ? CellRole::Word : CellRole::Operator;
}

int recordPositionOf(CellPos p)
{
    const auto* it = std::find(RecordOrder.begin(), RecordOrder.end(), p);
    return it == RecordOrder.end() ? 0 : static_cast<int>(it - RecordOrder.begin()) + 1;
}

void Board::setCell(CellPos p, std::string_view text)
{
    cells_[static_cast<std::size_t>(cellSlot(p))] = std::string(text.substr(0, MaxCellLength));
}

Board Board::fromRecord(const CellTexts& cells)
{
    Board board;
    for (std::size_t k = 0; k < RecordOrder.size(); ++k)
        board.setCell(RecordOrder[k], cells[k]);
    return board;
}

} // namespace zb
