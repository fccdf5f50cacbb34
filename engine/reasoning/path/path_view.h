// What a rule of the person's path looks at: the puzzle, the digits each letter can still take
// (the digits found so far as single candidates), and the helpers every rule shares: the letters
// of a place, and the digits that fit a small set of letters taken together.
#pragma once

#include "engine/reasoning/path/deduction.h"

#include <array>
#include <vector>

namespace zb {

struct PathView {
    const ReasoningPuzzle& puzzle;
    const Candidates& candidates; // what is known now, deductions of this round included
    const Candidates& found;      // only what the digits written down before this round leave
    unsigned known = 0;           // bit l: letter l's digit is written down
    bool longLists = false;       // note every narrowing, not only the few digits a person notes
    int onlyEquation = -1;        // 0 ... 5: look at this equation alone (a step worked out again)

    bool skips(int equation) const { return onlyEquation >= 0 && equation != onlyEquation; }

    bool isFound(int letter) const { return (known & (1u << letter)) != 0; }
    DigitSet of(int letter) const { return candidates[static_cast<std::size_t>(letter)]; }
};

// The letters' bits of the codes at `place` of the three words (codes 10 ... 19 are digits).
unsigned lettersAtPlace(const ReasoningEquation& equation, int place);
unsigned lettersOfWord(const ReasoningWord& word);
unsigned lettersBelow(const ReasoningEquation& equation, int place);

std::vector<int> lettersOf(unsigned mask);
// The letters of `mask` without a digit in `digits`.
std::vector<int> openLetters(unsigned mask, const std::array<int, 10>& digits);

// The letters that begin a number of several digits.
unsigned leadingLetters(const ReasoningPuzzle& puzzle);

// The value of a word when each letter has the digit in `digits` (-1: unknown, read as 0).
std::int64_t valueOf(const ReasoningWord& word, const std::array<int, 10>& digits);
inline int codeDigit(int code, const std::array<int, 10>& digits)
{
    return ReasoningWord::isLetter(code) ? digits[static_cast<std::size_t>(code)] : code - 10;
}

// The digit of every letter that has a single candidate, -1 for the others.
std::array<int, 10> singleDigits(const Candidates& candidates);

// Every assignment of distinct digits to `letters` from their candidates (`digits` holds the
// other letters' digits) is passed to `fits`; what comes back is, for each of the letters, the
// digits of the assignments that fit. `fits` sees the assignment written into `digits`. With
// `apartFromOthers` false the letters are kept distinct only among themselves, not from the
// digits the other letters hold.
template <class Fits>
Candidates digitsThatFit(const std::vector<int>& letters, const Candidates& candidates, std::array<int, 10> digits, Fits fits,
                         bool apartFromOthers = true)
{
    Candidates possible{};
    std::array<int, 10> chosen{};
    unsigned used = 0;
    for (int l = 0; l < 10; ++l)
        if (apartFromOthers && digits[static_cast<std::size_t>(l)] >= 0)
            used |= 1u << digits[static_cast<std::size_t>(l)];
    const auto walk = [&](auto& self, std::size_t k) -> void {
        if (k == letters.size()) {
            if (fits(static_cast<const std::array<int, 10>&>(digits)))
                for (std::size_t j = 0; j < letters.size(); ++j)
                    possible[static_cast<std::size_t>(letters[j])] |= static_cast<DigitSet>(1u << chosen[j]);
            return;
        }
        const auto letter = static_cast<std::size_t>(letters[k]);
        for (int d = 0; d < 10; ++d) {
            if (!(candidates[letter] & (1u << d)) || (used & (1u << d)))
                continue;
            chosen[k] = d;
            digits[letter] = d;
            used |= 1u << d;
            self(self, k + 1);
            used &= ~(1u << d);
        }
        digits[letter] = -1;
    };
    for (const int l : letters)
        digits[static_cast<std::size_t>(l)] = -1;
    walk(walk, 0);
    return possible;
}

} // namespace zb
