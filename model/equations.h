// The six equations of a board and their exact test under a key.
#pragma once

#include "board.h"
#include "letters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zb {

// left op right = result, each a cell of the board.
struct Equation {
    CellPos left;
    CellPos op;
    CellPos right;
    CellPos result;
};

inline constexpr Equation rowEquation(int r)
{
    return {{r, 0}, {r, 1}, {r, 2}, {r, 3}};
}

inline constexpr Equation columnEquation(int c)
{
    return {{0, c}, {1, c}, {2, c}, {3, c}};
}

// RowEquation 0, 2, 3, then ColumnEquation 0, 2, 3.
inline constexpr std::array<Equation, 6> AllEquations = {
    rowEquation(0), rowEquation(2), rowEquation(3),
    columnEquation(0), columnEquation(2), columnEquation(3),
};

// The number a word stands for under a key: letters take their digit, digit characters
// stand for themselves. No value when a character is neither, a letter has no digit, or
// the word is empty.
std::optional<std::int64_t> wordValue(std::string_view word, std::string_view key);

// Exact integer arithmetic: a division holds only for a non-zero divisor and no remainder.
bool operationHolds(OperatorCode op, std::int64_t left, std::int64_t right, std::int64_t result);

bool equationHolds(const Board& board, const Equation& equation, std::string_view key);

bool allEquationsHold(const Board& board, std::string_view key);

} // namespace zb
