// What only tests ask of a board: its cells back in record order, the six operator cells, and
// whether a symbol order is a permutation.
#pragma once

#include "model/board.h"
#include "model/keys.h"

#include <array>

namespace zb::test {

// Row operators of rows 0, 2, 3, then column operators of columns 0, 2, 3.
inline constexpr std::array<CellPos, 6> OperatorCells = {{
    {0, 1}, {2, 1}, {3, 1}, {1, 0}, {1, 2}, {1, 3},
}};

// The fifteen cells in record order, as Board::fromRecord took them (each cut to ten characters).
inline CellTexts recordOf(const Board& board)
{
    CellTexts cells;
    for (std::size_t k = 0; k < RecordOrder.size(); ++k)
        cells[k] = board.cell(RecordOrder[k]);
    return cells;
}

inline bool isPermutation(const SymbolOrder& order)
{
    std::array<bool, LetterCount> seen{};
    for (const int s : order) {
        if (s < 0 || s >= LetterCount || seen[static_cast<std::size_t>(s)])
            return false;
        seen[static_cast<std::size_t>(s)] = true;
    }
    return true;
}

} // namespace zb::test
