// A puzzle as the person's path reads it: the six equations, each brought to one of two
// shapes, a + b = c or a * b = c, with the words stored place by place from the units up.
// '-' reads right + result = left; ':' reads divisor * quotient = dividend with a divisor
// that is not 0, which is exact division.
#pragma once

#include "model/board.h"
#include "model/letters.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zb {

// Bit d set: digit d is still possible.
using DigitSet = std::uint16_t;
inline constexpr DigitSet AllDigits = 0x3FF;
using Candidates = std::array<DigitSet, LetterCount>;

inline constexpr int MaxReasoningWordLength = 8;

// A word place by place, units first: 0 ... 9 a letter, 10 ... 19 the digit code - 10.
struct ReasoningWord {
    std::array<std::int8_t, MaxReasoningWordLength> place{};
    int length = 0;

    static constexpr bool isLetter(int code) { return code < 10; }
};

struct ReasoningEquation {
    std::string shown;                    // as written, with letters: "GCC : BC = E"
    char op = '+';                        // the operator as written: '+', '-', '*' or ':'
    bool product = false;                 // a * b = c, else a + b = c
    bool firstNonZero = false;            // a is a divisor
    std::array<ReasoningWord, 3> words{}; // a, b, c
    unsigned letters = 0;                 // bit i: letter i stands in one of the words
    int longest = 0;                      // the most places of the three words
};

struct ReasoningPuzzle {
    std::array<ReasoningEquation, 6> equations{}; // rows 0, 2, 3, then columns 0, 2, 3
    unsigned lettersInUse = 0;
};

// Nothing when a word is empty, longer than eight characters or holds anything but 'A' ... 'J'
// and '0' ... '9', or an operator is not one of the four.
std::optional<ReasoningPuzzle> reasoningPuzzleOf(const CellTexts& cells);

// The number a word stands for when every letter in it has one candidate left (its lowest
// candidate otherwise).
std::int64_t wordValueOf(const ReasoningWord& word, const Candidates& candidates);

constexpr int lowestDigit(DigitSet s)
{
    for (int d = 0; d < 10; ++d)
        if (s & (1u << d))
            return d;
    return -1;
}

constexpr int highestDigit(DigitSet s)
{
    for (int d = 9; d >= 0; --d)
        if (s & (1u << d))
            return d;
    return -1;
}

constexpr int digitCount(DigitSet s)
{
    int n = 0;
    for (; s != 0; s &= static_cast<DigitSet>(s - 1))
        ++n;
    return n;
}

} // namespace zb
