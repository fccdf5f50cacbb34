// The parts of the person's path's sentences; see sentence_parts.h.
#include "engine/reasoning/path/sentence_parts.h"

#include <sstream>

namespace zb::path {

// Builds German sentence fragments in a caller's LineBuilder, writing a letter as its digit once
// exactly one candidate is left. Both word writers hand letters to appendCode, which makes that
// choice, so board form and check form show the same digits. The board form is cut from the stored
// text `shown`, while the check form uses the reordered words a, b, c. appendHeading opens a
// sentence; appendConclusion ends it with a full stop and so has to come last.
std::string operatorText(const ReasoningEquation& equation)
{
    switch (equation.op) {
    case '-': return explanation::Minus;
    case ':': return ":";
    case '+': return "+";
    default: return Dot;
    }
}

BoardWords boardWordsOf(const ReasoningEquation& equation)
{
    // Extraction splits at white space, so `shown` must keep blanks around operator and "=": "GCC
    // : BC = E" gives GCC, BC and E.
    std::istringstream words(equation.shown);
    BoardWords board;
    std::string op, equals;
    words >> board.left >> op >> board.right >> equals >> board.result;
    return board;
}

void appendCode(LineBuilder& line, int code, const Candidates& found)
{
    // Digit codes run from 10 to 19 and must be caught before `code` is used as an index into the
    // ten candidate sets; code 13 writes 3.
    if (!ReasoningWord::isLetter(code)) {
        line.number(code - 10);
        return;
    }
    const DigitSet digit = found[static_cast<std::size_t>(code)];
    // A letter with no candidate left also stays a letter, so the -1 of lowestDigit is never
    // written.
    if (digitCount(digit) == 1)
        line.number(lowestDigit(digit));
    else
        line.letter(code);
}

void appendWord(LineBuilder& line, std::string_view word, const Candidates& found)
{
    for (const char c : word) {
        if (const int letter = letterIndexOf(c); letter >= 0)
            appendCode(line, letter, found);
        else
            line.text(std::string_view(&c, 1));
    }
}

void appendWord(LineBuilder& line, const ReasoningWord& word, const Candidates& found)
{
    // Place 0 holds the units, so writing starts at the highest place.
    for (int p = word.length - 1; p >= 0; --p)
        appendCode(line, word.place[static_cast<std::size_t>(p)], found);
}

void appendBoardEquation(LineBuilder& line, const ReasoningEquation& equation, const Candidates& found)
{
    const BoardWords board = boardWordsOf(equation);
    appendWord(line, board.left, found);
    line.text(" " + operatorText(equation) + " ");
    appendWord(line, board.right, found);
    line.text(" = ");
    appendWord(line, board.result, found);
}

void appendCheckForm(LineBuilder& line, const ReasoningEquation& equation, const Candidates& found)
{
    appendWord(line, equation.words[0], found);
    line.text(equation.product ? " " + Dot + " " : " + ");
    appendWord(line, equation.words[1], found);
    line.text(" = ");
    appendWord(line, equation.words[2], found);
}

void appendHeading(LineBuilder& line, const std::string& what, const ReasoningEquation& equation, const Candidates& found,
                   bool checkForm)
{
    line.text(what + " von ");
    appendBoardEquation(line, equation, found);
    if (checkForm) {
        line.text(" (das hei\xC3\x9Ft ");
        appendCheckForm(line, equation, found);
        line.text(")");
    }
}

void appendConclusion(LineBuilder& line, int letter, DigitSet digits)
{
    // The empty set needs its own case, or it would fall through to the list of alternatives. The
    // literal is split before "brig" because b is a hex digit and would be read as part of the
    // escape.
    if (digits == 0)
        line.text(", aber daf\xC3\xBCr bleibt keine Ziffer f\xC3\xBCr ").letter(letter).text(" \xC3\xBC" "brig.");
    else if (digitCount(digits) == 1)
        line.text(", also ").letter(letter).text(" = ").number(lowestDigit(digits)).text(".");
    else
        line.text(", also bleibt f\xC3\xBCr ").letter(letter).text(" nur ").alternatives(digits).text(".");
}

std::string placeName(int place)
{
    static const char* const Names[] = {"Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender",
                                        "Hunderttausender", "Millionen", "Zehnmillionen"};
    // Index 7 is the eighth place, the last a word can have; a higher place gets the same name.
    return std::string(Names[std::min(place, 7)]) + "stelle";
}

} // namespace zb::path
