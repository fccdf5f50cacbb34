// The Tipp's mistakes; see tipp_mistakes.h. In order: pictures the puzzle does not use, digits
// shared by several pictures, equations that do not hold, and last a wrong digit that no
// equation shows yet, refuted from the digits set right.
#include "engine/reasoning/tipp/tipp_mistakes.h"

#include "engine/reasoning/tipp/equation_check.h"

namespace zb::tipp {

namespace {

using explanation::LineBuilder;

// "☀", "☀ und ★", "☀, ★ und ♥"
LineBuilder& appendLetters(LineBuilder& line, const std::vector<int>& letters)
{
    for (std::size_t k = 0; k < letters.size(); ++k)
        line.text(k == 0 ? "" : k + 1 == letters.size() ? " und " : ", ").letter(letters[k]);
    return line;
}

void add(Mistakes& mistakes, const LineBuilder& line)
{
    mistakes.lines.push_back({0, line.pieces});
}

// "☀ und ★ kommen in dieser Aufgabe nicht vor; ihre Ziffern müssen auf „A“ bleiben."
void unusedPictures(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess)
{
    std::vector<int> unused;
    for (int l = 0; l < 10; ++l)
        if (!(notation.puzzle.lettersInUse & (1u << l)) && guess[static_cast<std::size_t>(l)] >= 0)
            unused.push_back(l);
    if (unused.empty())
        return;
    LineBuilder line;
    appendLetters(line, unused);
    add(mistakes, unused.size() == 1
                      ? line.text(" kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf \xE2\x80\x9E" "A\xE2\x80\x9C bleiben.")
                      : line.text(" kommen in dieser Aufgabe nicht vor; ihre Ziffern m\xC3\xBCssen auf \xE2\x80\x9E"
                                  "A\xE2\x80\x9C bleiben."));
}

// "☀ und ☺ haben beide die 3, aber verschiedene Bilder sind verschiedene Ziffern; falsch ist
// sie bei ☺." The letters named wrong are added to `wrong`.
void sharedDigits(Mistakes& mistakes, const std::array<int, 10>& guess, const std::array<int, 10>& key,
                  unsigned used, unsigned& wrong)
{
    for (int digit = 0; digit <= 9; ++digit) {
        std::vector<int> holders, wrongHolders;
        for (int l = 0; l < 10; ++l)
            if ((used & (1u << l)) && guess[static_cast<std::size_t>(l)] == digit) {
                holders.push_back(l);
                if (key[static_cast<std::size_t>(l)] != digit)
                    wrongHolders.push_back(l);
            }
        if (holders.size() < 2)
            continue;
        LineBuilder line;
        appendLetters(line, holders).text(holders.size() == 2 ? " haben beide die " : " haben alle die ").number(digit);
        line.text(", aber verschiedene Bilder sind verschiedene Ziffern; falsch ist sie bei ");
        appendLetters(line, wrongHolders);
        add(mistakes, line.text("."));
        for (const int l : wrongHolders)
            wrong |= 1u << l;
    }
}

// Every equation whose letters all have digits and that does not hold.
void falseEquations(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess, unsigned& named)
{
    for (int e = 0; e < 6; ++e) {
        const auto gives = wrongResult(notation.puzzle, e, guess);
        if (!gives)
            continue;
        LineBuilder line;
        notation.equation(line, e);
        add(mistakes, line.text(" stimmt nicht: " + *gives));
        mistakes.equations |= 1u << e;
        named |= notation.puzzle.equations[static_cast<std::size_t>(e)].letters;
    }
}

// A wrong digit the lines so far do not show: refuted by one equation and the digits set right
// where one does it, otherwise said to fit no solution with them.
void hiddenWrongDigit(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess,
                      const std::array<int, 10>& key, unsigned named)
{
    std::array<int, 10> right = guess;
    int first = -1;
    for (std::size_t l = 0; l < 10; ++l)
        if (guess[l] != key[l]) {
            right[l] = -1;
            const bool inUse = (notation.puzzle.lettersInUse & (1u << l)) != 0;
            if (first < 0 && inUse && guess[l] >= 0 && !(named & (1u << l)))
                first = static_cast<int>(l);
        }
    if (first < 0)
        return;
    const int digit = guess[static_cast<std::size_t>(first)];
    LineBuilder line;
    const int refuting = refutingEquation(notation.puzzle, right, first, digit);
    if (refuting >= 0) {
        notation.equation(line, refuting);
        line.text(" kann mit ").letter(first).text(" = ").number(digit);
        line.text(" und deinen richtigen Ziffern nicht stimmen, welche Ziffern die \xC3\xBC" "brigen Bilder auch haben.");
        mistakes.equations |= 1u << refuting;
    } else {
        line.letter(first).text(" = ").number(digit);
        line.text(" ist falsch: mit deinen richtigen Ziffern geht keine L\xC3\xB6sung auf, auch wenn das noch keine "
                  "Rechnung zeigt.");
    }
    add(mistakes, line);
}

} // namespace

Mistakes mistakesOf(const Notation& notation, std::string_view key, std::string_view guess)
{
    Mistakes mistakes;
    const std::array<int, 10> digits = digitsOf(guess), solution = digitsOf(key);
    unusedPictures(mistakes, notation, digits);
    unsigned named = 0;
    sharedDigits(mistakes, digits, solution, notation.puzzle.lettersInUse, named);
    falseEquations(mistakes, notation, digits, named);
    hiddenWrongDigit(mistakes, notation, digits, solution, named);
    return mistakes;
}

} // namespace zb::tipp
