// What a solver run reads from the fifteen cell fields, reduced to what the enumeration
// needs: six operator codes, nine words as eight character codes each, and the letters that
// occur. Both the listing run and the plain counting functions start from this.
#pragma once

#include "model/board.h"
#include "model/letters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zb {

class SolverHost;

// Equations in the order the solver tests them.
enum SolverEquation { RowEq0, ColumnEq0, ColumnEq2, ColumnEq3, RowEq3, RowEq2 };

// A code per character position 1 ... 8: 'A' ... 'J' give 0 ... 9 (the letter's value),
// every other character its code minus 38 modulo 256 (so '0' ... '9' give 10 ... 19, a
// constant code - 10), and 255 ends the word, past its end or at a '%'.
inline constexpr std::uint8_t WordEndCode = 255;
using WordCodes = std::array<std::uint8_t, 8>;

// Only the first nine characters of a field are read; the ninth counts for the letters in
// use but has no code.
inline constexpr std::size_t SolverWordLength = 9;

struct SolverInput {
    // Indexed by SolverEquation.
    std::array<OperatorCode, 6> operators{};
    // Words in record order: (0,0), (0,2), (0,3), (2,0), (2,2), (2,3), (3,0), (3,2), (3,3).
    std::array<WordCodes, 9> words{};
    // Bit i set: letter 'A' + i stands somewhere in the nine cut words.
    unsigned lettersInUse = 0;
};

// The order the fields are read in: the six operators first, since an equation without an
// operator decides the run, then the nine words in record order.
inline constexpr std::array<int, 15> SolverFieldOrder = {2, 5, 6, 7, 9, 13, 1, 3, 4, 8, 10, 11, 12, 14, 15};

// Word slot (0 ... 8) of left, right and result of each equation, by SolverEquation.
struct EquationWords {
    int left;
    int right;
    int result;
};
inline constexpr std::array<EquationWords, 6> SolverEquationWords = {{
    {0, 1, 2}, // RowEquation 0
    {0, 3, 6}, // ColumnEquation 0
    {1, 4, 7}, // ColumnEquation 2
    {2, 5, 8}, // ColumnEquation 3
    {6, 7, 8}, // RowEquation 3
    {3, 4, 5}, // RowEquation 2
}};

SolverInput solverInputFromCells(const CellTexts& cells);
// Reads each field once, in SolverFieldOrder.
SolverInput readSolverInput(const SolverHost& host);

} // namespace zb
