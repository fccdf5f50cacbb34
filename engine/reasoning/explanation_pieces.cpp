// The parts of an explanation's sentences; see explanation_pieces.h.
#include "engine/reasoning/explanation_pieces.h"

#include "model/keys.h"

#include <algorithm>

namespace zb::explanation {

LineBuilder& LineBuilder::text(std::string_view text)
{
    if (text.empty())
        return *this;
    // A negative letter marks a text piece. Only such a piece can be extended; after a letter a
    // new one starts.
    if (!pieces.empty() && pieces.back().letter < 0)
        pieces.back().text += text;
    else
        pieces.push_back({std::string(text), -1});
    return *this;
}

LineBuilder& LineBuilder::letter(int letter)
{
    pieces.push_back({std::string(), letter});
    return *this;
}

LineBuilder& LineBuilder::number(std::int64_t value)
{
    // Negative values get the typographic minus sign, not the ASCII hyphen that std::to_string
    // would write.
    return value < 0 ? text(Minus + std::to_string(-value)) : text(std::to_string(value));
}

LineBuilder& LineBuilder::append(const std::vector<ExplanationPiece>& more)
{
    // Going through letter and text, rather than copying the pieces, also joins text where the two
    // sequences meet.
    for (const ExplanationPiece& piece : more) {
        if (piece.letter >= 0)
            letter(piece.letter);
        else
            text(piece.text);
    }
    return *this;
}

LineBuilder& LineBuilder::letters(const std::vector<int>& letters)
{
    for (std::size_t k = 0; k < letters.size(); ++k)
        (k > 0 ? text(", ") : *this).letter(letters[k]);
    return *this;
}

LineBuilder& LineBuilder::digits(DigitSet set)
{
    bool first = true;
    for (int d = 0; d < 10; ++d)
        if (set & (1u << d)) {
            // The empty text before the first digit adds no piece, because text returns early on
            // it.
            text(first ? "" : ", ").number(d);
            first = false;
        }
    return *this;
}

LineBuilder& LineBuilder::alternatives(DigitSet set)
{
    // The highest digit is split off to follow "oder", so the set must hold at least one digit.
    // For 2, 4 and 7, digits writes "2, 4" and then " oder 7" follows; for 5 alone, digits writes
    // nothing and only "5" appears.
    const int last = highestDigit(set);
    digits(static_cast<DigitSet>(set & ~(1u << last)));
    return text(digitCount(set) > 1 ? " oder " : "").number(last);
}

namespace {

// One side of a relation: a constant from place values first ("10 + B"), one taken away last.
void appendSide(LineBuilder& line, const std::vector<LinearTerm>& terms, std::int64_t constant)
{
    bool first = true;
    // A side with no terms and constant 0 is written as "0", so neither side of the equals sign
    // stays blank.
    if (constant > 0 || terms.empty()) {
        line.number(constant);
        first = false;
    }
    for (const LinearTerm& term : terms) {
        const bool negative = term.coefficient < 0;
        // The first item carries its minus directly, as in "−B"; later ones get a spaced sign, so
        // constant 10 and coefficient -1 for B give "10 − B".
        if (first)
            line.text(negative ? Minus : "");
        else
            line.text(negative ? " " + Minus + " " : " + ");
        const int size = negative ? -term.coefficient : term.coefficient;
        // A coefficient of 1 or -1 is not written out: "E", but "2 · E".
        if (size != 1)
            line.number(size).text(" \xC2\xB7 ");
        line.letter(term.letter);
        first = false;
    }
    if (constant < 0)
        line.text(" " + Minus + " ").number(-constant);
}

} // namespace

LineBuilder& appendRelation(LineBuilder& line, const LinearRelation& relation)
{
    appendSide(line, relation.left, relation.leftConstant);
    line.text(" = ");
    appendSide(line, relation.right, relation.rightConstant);
    return line;
}

void appendAssignment(LineBuilder& line, const std::string& key)
{
    bool first = true;
    // Letters without a digit in the key are skipped, so the separating space depends on what was
    // written, not on the letter's index.
    for (int l = 0; l < LetterCount; ++l)
        if (const int digit = digitOf(key, l); digit >= 0) {
            (first ? line : line.text(" ")).letter(l).text("=").number(digit);
            first = false;
        }
    if (first)
        line.text("(keine Buchstaben)");
}

} // namespace zb::explanation

namespace zb {

std::string lineText(const ExplanationLine& line)
{
    // Two spaces per depth level; a negative depth counts as 0, since the cast would otherwise
    // turn it into a huge length.
    std::string text(static_cast<std::size_t>(2 * std::max(line.depth, 0)), ' ');
    for (const ExplanationPiece& piece : line.pieces)
        text += piece.letter >= 0 ? std::string(1, letterOf(piece.letter)) : piece.text;
    return text;
}

} // namespace zb
