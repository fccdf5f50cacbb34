// Checking one equation against digits; see equation_check.h.
#include "engine/reasoning/tipp/equation_check.h"

#include "engine/reasoning/path/sentence_parts.h"

#include <bit>

namespace zb::tipp {

namespace {

// Products of two eight-digit words leave 64 bits.
__extension__ using Wide = __int128;

// Bounds the search in `canHold`. `refutingEquation` has already placed one digit, so five open
// letters leave at most 9·8·7·6·5 = 15120 combinations for an equation.
constexpr int MostOpenLetters = 5;

// Reads the word from left to right: BC with B = 3 and C = 2 gives 3, then 32. Each character must
// be one of A to J, as it is used as an index, and must have a digit, since -1 would be added like
// a number.
Wide valueOf(const std::string& word, const std::array<int, 10>& digits)
{
    Wide value = 0;
    for (const char c : word)
        value = value * 10 + digits[static_cast<std::size_t>(c - 'A')];
    return value;
}

struct Values {
    char op;
    Wide left, right, result;
};

Values valuesOf(const ReasoningEquation& equation, const std::array<int, 10>& digits)
{
    const path::BoardWords words = path::boardWordsOf(equation);
    return {equation.op, valueOf(words.left, digits), valueOf(words.right, digits), valueOf(words.result, digits)};
}

bool holds(const Values& v)
{
    switch (v.op) {
    case '+': return v.left + v.right == v.result;
    case '-': return v.left - v.right == v.result;
    // The zero test comes first and stops the evaluation before the remainder is taken. A
    // remainder makes the equation false, so 7 : 2 = 3 does not hold.
    case ':': return v.right != 0 && v.left % v.right == 0 && v.left / v.right == v.result;
    default: return v.left * v.right == v.result;
    }
}

// Whether some distinct digits, unused by `digits`, for the letters in `open` make it hold.
bool canHold(const ReasoningEquation& equation, std::array<int, 10>& digits, unsigned open, unsigned usedDigits)
{
    if (open == 0)
        return holds(valuesOf(equation, digits));
    // Takes the lowest open letter; `open & (open - 1)` then clears just that bit for the next
    // level.
    const int letter = std::countr_zero(open);
    for (int d = 0; d <= 9; ++d) {
        if (usedDigits & (1u << d))
            continue;
        digits[static_cast<std::size_t>(letter)] = d;
        if (canHold(equation, digits, open & (open - 1), usedDigits | (1u << d)))
            return true;
    }
    // `digits` is changed in place, so a failed level marks its letter open again. After a success
    // the digits found stay in the array, which is why the caller passes a copy.
    digits[static_cast<std::size_t>(letter)] = -1;
    return false;
}

} // namespace

// No value means that the equation holds or still has an open letter. An empty string is a finding
// too: the equation is false and there is nothing to add.
std::optional<std::string> falseEquation(const ReasoningPuzzle& puzzle, int e, const std::array<int, 10>& digits)
{
    const ReasoningEquation& equation = puzzle.equations[static_cast<std::size_t>(e)];
    for (int l = 0; l < 10; ++l)
        if ((equation.letters & (1u << l)) && digits[static_cast<std::size_t>(l)] < 0)
            return std::nullopt;
    const Values v = valuesOf(equation, digits);
    if (holds(v))
        return std::nullopt;
    if (v.op == ':' && v.right == 0)
        return std::string(": durch 0 kann man nicht teilen");
    return std::string();
}

int refutingEquation(const ReasoningPuzzle& puzzle, const std::array<int, 10>& known, int letter, int digit)
{
    std::array<int, 10> digits = known;
    digits[static_cast<std::size_t>(letter)] = digit;
    unsigned usedDigits = 0;
    // Digits of all ten letters are collected, including those outside the equation under test,
    // because no open letter may take a digit used elsewhere.
    for (const int d : digits)
        if (d >= 0)
            usedDigits |= 1u << d;
    for (int e = 0; e < 6; ++e) {
        const ReasoningEquation& equation = puzzle.equations[static_cast<std::size_t>(e)];
        if (!(equation.letters & (1u << letter)))
            continue;
        unsigned open = 0;
        for (int l = 0; l < 10; ++l)
            if ((equation.letters & (1u << l)) && digits[static_cast<std::size_t>(l)] < 0)
                open |= 1u << l;
        // An equation skipped here counts as not refuted, so a result of -1 does not prove that
        // the digit is possible.
        if (std::popcount(open) > MostOpenLetters)
            continue;
        std::array<int, 10> trial = digits;
        if (!canHold(equation, trial, open, usedDigits))
            return e;
    }
    return -1;
}

} // namespace zb::tipp
