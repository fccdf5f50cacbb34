// The hint's choice as a pure function of the keys and the random draws.
#include "hint.h"

#include "keys.h"

#include <vector>

namespace zb {

namespace {

char at(std::string_view key, int letter)
{
    const auto i = static_cast<std::size_t>(letter);
    return i < key.size() ? key[i] : NoDigitChar;
}

// A letter of the puzzle whose selector holds a wrong digit or none.
bool qualifies(std::string_view solution, std::string_view guess, int letter)
{
    return digitOf(solution, letter) >= 0 && at(guess, letter) != at(solution, letter);
}

// Letters that do not occur in the puzzle but carry a digit.
std::vector<int> absentLettersWithDigit(std::string_view solution, std::string_view guess)
{
    std::vector<int> letters;
    for (int letter = 0; letter < LetterCount; ++letter)
        if (at(solution, letter) == NoDigitChar && at(guess, letter) != NoDigitChar)
            letters.push_back(letter);
    return letters;
}

} // namespace

HintChoice chooseHint(std::string_view solution, std::string_view guess, RandomSource& random)
{
    if (guess == solution)
        return {};

    bool anyQualifies = false;
    for (int letter = 0; letter < LetterCount; ++letter)
        anyQualifies = anyQualifies || qualifies(solution, guess, letter);
    if (anyQualifies) {
        int letter = random.below(LetterCount);
        while (!qualifies(solution, guess, letter))
            letter = random.below(LetterCount);
        return {HintChoice::Kind::Reveal, letter, digitOf(solution, letter)};
    }

    // Searching for a wrong letter would never end here, so a digit on an absent letter's
    // symbol goes instead.
    const std::vector<int> absent = absentLettersWithDigit(solution, guess);
    if (absent.empty())
        return {}; // a key the selectors can never match; nothing a hint could fix
    const int letter = absent[static_cast<std::size_t>(random.below(static_cast<int>(absent.size())))];
    return {HintChoice::Kind::Unset, letter, UnsetDigit};
}

} // namespace zb
