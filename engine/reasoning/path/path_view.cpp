// The helpers the rules of the person's path share; see path_view.h.
#include "engine/reasoning/path/path_view.h"

#include <algorithm>

namespace zb {

// Turns the puzzle's words and equations into the letter masks, lists and numbers the rules work
// with. Letter l is bit l of a mask, places count from the units at 0, and written digits never
// enter a mask. The functions keep no state, so they can be called in any order.
unsigned lettersAtPlace(const ReasoningEquation& equation, int place)
{
    unsigned mask = 0;
    for (const ReasoningWord& word : equation.words)
        if (place < word.length) {
            const int code = word.place[static_cast<std::size_t>(place)];
            if (ReasoningWord::isLetter(code))
                mask |= 1u << code;
        }
    return mask;
}

unsigned lettersOfWord(const ReasoningWord& word)
{
    unsigned mask = 0;
    for (int p = 0; p < word.length; ++p)
        if (const int code = word.place[static_cast<std::size_t>(p)]; ReasoningWord::isLetter(code))
            mask |= 1u << code;
    return mask;
}

unsigned lettersBelow(const ReasoningEquation& equation, int place)
{
    unsigned mask = 0;
    // `place` itself is left out, so the units place gives an empty mask.
    for (int p = 0; p < place; ++p)
        mask |= lettersAtPlace(equation, p);
    return mask;
}

std::vector<int> lettersOf(unsigned mask)
{
    std::vector<int> letters;
    for (int l = 0; l < 10; ++l)
        if (mask & (1u << l))
            letters.push_back(l);
    return letters;
}

std::vector<int> openLetters(unsigned mask, const std::array<int, 10>& digits)
{
    std::vector<int> open;
    for (const int l : lettersOf(mask))
        if (digits[static_cast<std::size_t>(l)] < 0)
            open.push_back(l);
    return open;
}

unsigned leadingLetters(const ReasoningPuzzle& puzzle)
{
    unsigned mask = 0;
    // A letter that stands alone as a one-place number is not counted, since 0 is a proper value
    // there.
    for (const ReasoningEquation& equation : puzzle.equations)
        for (const ReasoningWord& word : equation.words)
            if (const int code = word.place[static_cast<std::size_t>(word.length - 1)];
                word.length > 1 && ReasoningWord::isLetter(code))
                mask |= 1u << code;
    return mask;
}

std::int64_t valueOf(const ReasoningWord& word, const std::array<int, 10>& digits)
{
    std::int64_t value = 0;
    // Goes from the highest place down: 4, unknown, 7 builds up as 4, 40, 407.
    for (int p = word.length - 1; p >= 0; --p)
        value = value * 10 + std::max(0, codeDigit(word.place[static_cast<std::size_t>(p)], digits));
    return value;
}

std::array<int, 10> singleDigits(const Candidates& candidates)
{
    std::array<int, 10> digits{};
    // An empty set gives -1 too, so a contradiction looks like an open letter here.
    for (std::size_t l = 0; l < 10; ++l)
        digits[l] = digitCount(candidates[l]) == 1 ? lowestDigit(candidates[l]) : -1;
    return digits;
}

} // namespace zb
