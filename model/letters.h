// Letters, digits and operators: the alphabet the puzzles are written in.
#pragma once

#include <cstdint>
#include <string_view>

namespace zb {

// A puzzle writes its numbers with the capitals 'A' ... 'J', one digit each.
inline constexpr int LetterCount = 10;

// A digit selector holding this value has no digit chosen; in a key it reads ':'.
inline constexpr int UnsetDigit = 10;

// Letter index 0 ... 9 of 'A' ... 'J'; -1 for every other character (lower case included).
constexpr int letterIndexOf(char c)
{
    return (c >= 'A' && c <= 'J') ? c - 'A' : -1;
}

constexpr char letterOf(int index)
{
    return static_cast<char>('A' + index);
}

enum class OperatorCode : std::uint8_t {
    None = 0,
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
};

// Only the first character of an operator cell counts; an empty cell is no operator.
constexpr OperatorCode operatorCodeOf(std::string_view cellText)
{
    if (cellText.empty())
        return OperatorCode::None;
    switch (cellText.front()) {
    case '+': return OperatorCode::Add;
    case '-': return OperatorCode::Subtract;
    case '*': return OperatorCode::Multiply;
    case ':': return OperatorCode::Divide;
    default: return OperatorCode::None;
    }
}

// How a text for people writes the operator: the multiplication as "×" (UTF-8), "?" for none.
constexpr std::string_view operatorSymbol(OperatorCode op)
{
    switch (op) {
    case OperatorCode::Add: return "+";
    case OperatorCode::Subtract: return "-";
    case OperatorCode::Multiply: return "\xC3\x97";
    case OperatorCode::Divide: return ":";
    case OperatorCode::None: break;
    }
    return "?";
}

} // namespace zb
