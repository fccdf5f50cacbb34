// The Tipp's mistakes; see tipp_mistakes.h. In order: pictures the puzzle does not use, digits
// shared by several pictures, equations that do not hold, and then every other wrong digit,
// each with an equation that cannot hold with it and the digits set right where there is one.
// No line gives a true result or a digit the player has not set: a false equation is only
// called false.
#include "engine/reasoning/tipp/tipp_mistakes.h"

#include "engine/reasoning/tipp/equation_check.h"

namespace zb::tipp {

namespace {

using explanation::LineBuilder;

void add(Mistakes& mistakes, const LineBuilder& line)
{
    mistakes.lines.push_back({0, line.pieces});
}

// "☀ und ★ kommen in dieser Aufgabe nicht vor; ihre Ziffern müssen auf „A“ bleiben."
void unusedPictures(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess, unsigned& named)
{
    std::vector<int> unused;
    for (int l = 0; l < 10; ++l)
        if (!(notation.puzzle.lettersInUse & (1u << l)) && guess[static_cast<std::size_t>(l)] >= 0) {
            unused.push_back(l);
            named |= 1u << l;
        }
    if (unused.empty())
        return;
    LineBuilder line;
    appendLetterList(line, unused);
    add(mistakes, unused.size() == 1
                      ? line.text(" kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf \xE2\x80\x9E" "A\xE2\x80\x9C bleiben.")
                      : line.text(" kommen in dieser Aufgabe nicht vor; ihre Ziffern m\xC3\xBCssen auf \xE2\x80\x9E"
                                  "A\xE2\x80\x9C bleiben."));
}

// "☀ und ☺ haben beide die 3, aber verschiedene Bilder sind verschiedene Ziffern; falsch ist
// sie bei ☺." The letters named wrong are added to `named`.
void sharedDigits(Mistakes& mistakes, const std::array<int, 10>& guess, const std::array<int, 10>& key,
                  unsigned used, unsigned& named)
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
        appendLetterList(line, holders).text(holders.size() == 2 ? " haben beide die " : " haben alle die ").number(digit);
        line.text(", aber verschiedene Bilder sind verschiedene Ziffern; falsch ist sie bei ");
        appendLetterList(line, wrongHolders);
        add(mistakes, line.text("."));
        for (const int l : wrongHolders)
            named |= 1u << l;
    }
}

// "32 · 24 = 769 stimmt nicht." for every equation whose letters all have digits and that does
// not hold.
void falseEquations(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess)
{
    for (int e = 0; e < 6; ++e) {
        const auto why = falseEquation(notation.puzzle, e, guess);
        if (!why)
            continue;
        LineBuilder line;
        notation.equation(line, e);
        add(mistakes, line.text(" stimmt nicht" + *why + "."));
        mistakes.equations |= 1u << e;
    }
}

// Every wrong digit not named yet, each on its own line: "★ = 3 ist falsch: mit deinen
// richtigen Ziffern kann ☀☺ · 4 = ♥☺ nicht stimmen." where one equation shows it, otherwise
// that no solution goes with it.
void wrongDigits(Mistakes& mistakes, const Notation& notation, const std::array<int, 10>& guess,
                 const std::array<int, 10>& key, unsigned named)
{
    std::array<int, 10> right = guess;
    for (std::size_t l = 0; l < 10; ++l)
        if (guess[l] != key[l])
            right[l] = -1;
    for (int l = 0; l < 10; ++l) {
        const int digit = guess[static_cast<std::size_t>(l)];
        if (digit < 0 || digit == key[static_cast<std::size_t>(l)] || (named & (1u << l)))
            continue;
        LineBuilder line;
        line.letter(l).text(" = ").number(digit).text(" ist falsch: ");
        const int refuting = refutingEquation(notation.puzzle, right, l, digit);
        if (refuting >= 0) {
            // Written with the right digits and this one only: the other wrong ones play no part.
            std::array<int, 10> shown = right;
            shown[static_cast<std::size_t>(l)] = digit;
            line.text("mit deinen richtigen Ziffern kann ");
            notation.showing(shown).equation(line, refuting);
            line.text(" nicht stimmen.");
            mistakes.equations |= 1u << refuting;
        } else {
            line.text("mit deinen richtigen Ziffern geht keine L\xC3\xB6sung auf, auch wenn das noch keine Rechnung zeigt.");
        }
        add(mistakes, line);
    }
}

} // namespace

Mistakes mistakesOf(const Notation& notation, std::string_view key, std::string_view guess)
{
    Mistakes mistakes;
    const std::array<int, 10> digits = digitsOf(guess), solution = digitsOf(key);
    unsigned named = 0;
    unusedPictures(mistakes, notation, digits, named);
    sharedDigits(mistakes, digits, solution, notation.puzzle.lettersInUse, named);
    falseEquations(mistakes, notation, digits);
    wrongDigits(mistakes, notation, digits, solution, named);
    return mistakes;
}

} // namespace zb::tipp
