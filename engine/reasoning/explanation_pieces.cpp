// The parts of an explanation's sentences; see explanation_pieces.h.
#include "engine/reasoning/explanation_pieces.h"

#include "model/keys.h"

#include <sstream>
#include <utility>

namespace zb::explanation {

LineBuilder& LineBuilder::text(std::string_view text)
{
    if (text.empty())
        return *this;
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
    return value < 0 ? text(Minus + std::to_string(-value)) : text(std::to_string(value));
}

LineBuilder& LineBuilder::word(std::string_view word)
{
    for (const char c : word) {
        if (letterIndexOf(c) >= 0)
            letter(letterIndexOf(c));
        else
            text(std::string_view(&c, 1));
    }
    return *this;
}

LineBuilder& LineBuilder::append(const std::vector<ExplanationPiece>& more)
{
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
            text(first ? "" : ", ").number(d);
            first = false;
        }
    return *this;
}

LineBuilder& LineBuilder::alternatives(DigitSet set)
{
    const int last = highestDigit(set);
    digits(static_cast<DigitSet>(set & ~(1u << last)));
    return text(digitCount(set) > 1 ? " oder " : "").number(last);
}

namespace {

// The outcome for one letter: "= 2", "≠ 0, 5" or "∈ {2, 3}".
std::vector<ExplanationPiece> outcomeOf(DigitSet before, DigitSet after, bool compact)
{
    LineBuilder outcome;
    const auto removed = static_cast<DigitSet>(before & ~after);
    if (digitCount(after) == 1)
        outcome.text(" = ").digits(after);
    else if (after == 0)
        outcome.text(": keine Ziffer");
    else if (!compact && digitCount(after) < digitCount(removed))
        outcome.text(" " + ElementOf + " {").digits(after).text("}");
    else
        outcome.text(" " + Unequal + " ").digits(removed);
    return outcome.pieces;
}

bool samePieces(const std::vector<ExplanationPiece>& a, const std::vector<ExplanationPiece>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].text != b[k].text || a[k].letter != b[k].letter)
            return false;
    return true;
}

} // namespace

void appendConclusion(LineBuilder& line, const Candidates& before, const Candidates& after, bool compact)
{
    std::vector<std::pair<std::vector<ExplanationPiece>, std::vector<int>>> groups; // (outcome, letters)
    for (int l = 0; l < LetterCount; ++l) {
        const auto index = static_cast<std::size_t>(l);
        if (before[index] == after[index])
            continue;
        auto outcome = outcomeOf(before[index], after[index], compact);
        auto group = groups.begin();
        while (group != groups.end() && !samePieces(group->first, outcome))
            ++group;
        if (group == groups.end())
            groups.emplace_back(std::move(outcome), std::vector<int>{l});
        else
            group->second.push_back(l);
    }
    for (std::size_t k = 0; k < groups.size(); ++k)
        (k > 0 ? line.text("; ") : line).letters(groups[k].second).append(groups[k].first);
}

WrittenEquation writtenEquationOf(const ReasoningEquation& equation)
{
    // `shown` is "LEFT OP RIGHT = RESULT".
    std::istringstream words(equation.shown);
    WrittenEquation written;
    std::string equals;
    words >> written.left >> written.op >> written.right >> equals >> written.result;
    if (written.op == "-")
        written.op = Minus;
    return written;
}

WrittenEquation asProduct(const WrittenEquation& division)
{
    return {division.right, Times, division.result, division.left};
}

void appendEquation(LineBuilder& line, const WrittenEquation& equation)
{
    line.word(equation.left).text(" " + equation.op + " ").word(equation.right).text(" = ").word(equation.result);
}

namespace {

// One side of a relation: a constant from place values first ("10 + B"), one taken away last.
void appendSide(LineBuilder& line, const std::vector<LinearTerm>& terms, std::int64_t constant)
{
    bool first = true;
    if (constant > 0 || terms.empty()) {
        line.number(constant);
        first = false;
    }
    for (const LinearTerm& term : terms) {
        const bool negative = term.coefficient < 0;
        if (first)
            line.text(negative ? Minus : "");
        else
            line.text(negative ? " " + Minus + " " : " + ");
        const int size = negative ? -term.coefficient : term.coefficient;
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
    std::string text(static_cast<std::size_t>(2 * std::max(line.depth, 0)), ' ');
    for (const ExplanationPiece& piece : line.pieces)
        text += piece.letter >= 0 ? std::string(1, letterOf(piece.letter)) : piece.text;
    return text;
}

} // namespace zb
