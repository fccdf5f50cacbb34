/*
 * Tests a board under a key by turning the words of each equation into integers and applying its
 * operator. A word without a value fails its equation, so a key that lacks a used letter's digit
 * cannot pass.
 */
#include "equations.h"

#include "keys.h"

namespace zb {

std::optional<std::int64_t> wordValue(std::string_view word, std::string_view key)
{
    // Cells hold at most ten characters, and 10^10 is far inside 64 bits.
    if (word.empty() || word.size() > MaxCellLength)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : word) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (const int letter = letterIndexOf(c); letter >= 0)
            digit = digitOf(key, letter);
        if (digit < 0)
            return std::nullopt;
        // With A = 1 and B = 2, "AB" goes 0, 1, 12. Leading zeros are accepted.
        value = value * 10 + digit;
    }
    return value;
}

bool operationHolds(OperatorCode op, std::int64_t left, std::int64_t right, std::int64_t result)
{
    switch (op) {
    case OperatorCode::Add: return left + right == result;
    case OperatorCode::Subtract: return left - right == result;
    case OperatorCode::Multiply: return left * right == result;
    // The zero test must come first, as % by zero is undefined. 7 : 2 = 3 fails on the remainder
    // 1.
    case OperatorCode::Divide: return right != 0 && left % right == 0 && left / right == result;
    case OperatorCode::None: break;
    }
    return false;
}

bool equationHolds(const Board& board, const Equation& equation, std::string_view key)
{
    const auto left = wordValue(board.cell(equation.left), key);
    const auto right = wordValue(board.cell(equation.right), key);
    const auto result = wordValue(board.cell(equation.result), key);
    // The && chain ensures the optionals are dereferenced only when all three hold a value.
    return left && right && result
        && operationHolds(operatorCodeOf(board.cell(equation.op)), *left, *right, *result);
}

bool allEquationsHold(const Board& board, std::string_view key)
{
    for (const auto& equation : AllEquations)
        if (!equationHolds(board, equation, key))
            return false;
    return true;
}

} // namespace zb
