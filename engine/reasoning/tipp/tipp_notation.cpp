// The Tipp's notation; see tipp_notation.h.
#include "engine/reasoning/tipp/tipp_notation.h"

#include "engine/reasoning/path/sentence_parts.h"

namespace zb::tipp {

namespace {

// Ten low bits, one for each digit 0 to 9.
constexpr DigitSet AllDigits = 0x3FF;

} // namespace

// Keeps a reference to the puzzle, so the puzzle must outlive the notation.
Notation::Notation(const ReasoningPuzzle& p, const std::array<int, 10>& digits, bool shownAsDigits)
    : puzzle(p), digitsShown(shownAsDigits)
{
    // A shown 7 becomes the single bit 1 << 7; any other letter keeps all ten. The sign is tested
    // before the shift, as shifting by -1 is undefined.
    for (std::size_t l = 0; l < shown.size(); ++l)
        shown[l] = shownAsDigits && digits[l] >= 0 ? static_cast<DigitSet>(1u << digits[l]) : AllDigits;
}

void Notation::equation(explanation::LineBuilder& line, int e) const
{
    path::appendBoardEquation(line, puzzle.equations[static_cast<std::size_t>(e)], shown);
}

void Notation::letter(explanation::LineBuilder& line, int l) const
{
    path::appendCode(line, l, shown);
}

// k == 0 is tested first, so a list of one gets no " und ".
const char* listSeparator(std::size_t k, std::size_t n)
{
    return k == 0 ? "" : k + 1 == n ? " und " : ", ";
}

explanation::LineBuilder& appendLetterList(explanation::LineBuilder& line, const std::vector<int>& letters)
{
    for (std::size_t k = 0; k < letters.size(); ++k)
        line.text(listSeparator(k, letters.size())).letter(letters[k]);
    return line;
}

// "3:7" gives 3, -1, 7 and then -1 for the other seven letters. The length is checked before the
// character is read, so a short or empty key is fine.
std::array<int, 10> digitsOf(std::string_view key)
{
    std::array<int, 10> digits{};
    for (std::size_t l = 0; l < digits.size(); ++l)
        digits[l] = l < key.size() && key[l] >= '0' && key[l] <= '9' ? key[l] - '0' : -1;
    return digits;
}

} // namespace zb::tipp
