// Shared by the reasoning tests: puzzles of one equation.
#pragma once

#include "model/board.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"


namespace zb::test {

// One equation X op Y = Z, written in row 0 and again in row 3; the columns add 0 to each word
// and row 2 reads 0 + 0 = 0, so the other equations take nothing away.
inline CellTexts oneEquation(const char* x, const char* op, const char* y, const char* z)
{
    return cellsOf({x, op, y, z, "+", "+", "+", "0", "+", "0", "0", x, op, y, z});
}

} // namespace zb::test
