/*
 * Takes the longest word per column in one pass over the record's cells.
 */
#include "column_widths.h"

#include <algorithm>

namespace zb {

ColumnWidths columnWidthsOf(const CellTexts& cells)
{
    ColumnWidths widths;
    for (std::size_t k = 0; k < RecordOrder.size(); ++k) {
        const CellPos p = RecordOrder[k];
        // Operators also stand in these columns; without them the last branch below means column
        // 3.
        if (roleOf(p) != CellRole::Word)
            continue;
        const int length = static_cast<int>(cells[k].size());
        int& width = p.column == 0 ? widths.w0 : p.column == 2 ? widths.w2 : widths.w3;
        width = std::max(width, length);
    }
    return widths;
}

} // namespace zb
