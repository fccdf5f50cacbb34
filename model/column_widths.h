// How many cells each word column of the board needs: the longest word in it.
#pragma once

#include "board.h"

namespace zb {

struct ColumnWidths {
    int w0 = 0;
    int w2 = 0;
    int w3 = 0;
    friend bool operator==(const ColumnWidths&, const ColumnWidths&) = default;
};

// Counted from the whole texts as written, before a cell cuts them to ten characters, so an
// over-long word widens its column further than the cell will draw.
ColumnWidths columnWidthsOf(const CellTexts& cells);

} // namespace zb
