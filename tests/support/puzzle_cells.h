// Puzzles shared by the tests: catalogue puzzle 1 with its key, and small helpers for cell texts.
#pragma once

#include "model/board.h"

#include <bit>
#include <initializer_list>
#include <string>

namespace zb::test {

// Catalogue puzzle 1 (AB * BC = DEF, GCC : BC = E, GDE - CF = GBF) and its only solution.
inline const CellTexts Puzzle1 = {"AB", "*", "BC", "DEF", "+", "+", ":", "GCC", ":", "BC", "E",
                                  "GDE", "-", "CF", "GBF"};
inline const std::string Puzzle1Key = "3247681:::";

// The fifteen cells row by row (record order).
inline CellTexts cellsOf(std::initializer_list<const char*> texts)
{
    CellTexts cells;
    std::size_t i = 0;
    for (const char* t : texts)
        cells.at(i++) = t;
    return cells;
}

// How many letters 'A' ... 'J' stand in the words as the solver reads them (nine characters).
inline int lettersInUse(const CellTexts& cells)
{
    unsigned mask = 0;
    for (const CellPos p : WordCells)
        for (const char c : cellOfRecord(cells, p).substr(0, 9))
            if (c >= 'A' && c <= 'J')
                mask |= 1u << (c - 'A');
    return std::popcount(mask);
}

} // namespace zb::test
