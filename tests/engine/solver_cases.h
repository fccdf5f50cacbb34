// Puzzles shared by the solver tests: the shipped catalogue and small helpers.
#pragma once

#include "model/board.h"
#include "tests/model/catalogue_file.h"

#include <bit>
#include <string>

namespace zb::test {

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
    for (const std::size_t k : {0u, 2u, 3u, 7u, 9u, 10u, 11u, 13u, 14u})
        for (const char c : cells[k].substr(0, 9))
            if (c >= 'A' && c <= 'J')
                mask |= 1u << (c - 'A');
    return std::popcount(mask);
}

} // namespace zb::test
