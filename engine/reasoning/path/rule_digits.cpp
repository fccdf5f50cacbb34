// Vergeben and Nur hier: what the digits found so far leave, without looking at an equation.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

// Both finders use the fact that two letters never share a digit, and each deduction they write
// settles one letter. They append to `out` themselves instead of going through noteNarrowing. Each
// deduction starts from a fresh copy of view.candidates, so several found in one call do not build
// on each other. The sentence functions run on a finished deduction and take what was known from
// `written`, where a letter counts as settled once a single candidate is left.
unsigned writtenDigits(const Candidates& written, unsigned inUse)
{
    unsigned digits = 0;
    for (int l = 0; l < LetterCount; ++l)
        if ((inUse & (1u << l)) && digitCount(written[static_cast<std::size_t>(l)]) == 1)
            digits |= written[static_cast<std::size_t>(l)];
    return digits;
}

} // namespace

void findVergeben(const PathView& view, std::vector<Deduction>& out)
{
    // The digit is taken from view.found, while `after` starts from view.candidates; only this
    // letter's entry is replaced, and the digit is not struck from the other letters here.
    for (int l = 0; l < LetterCount; ++l)
        if ((view.puzzle.lettersInUse & (1u << l)) && !view.isFound(l) && digitCount(view.found[static_cast<std::size_t>(l)]) == 1) {
            Deduction deduction;
            deduction.rule = PathRule::Vergeben;
            deduction.letter = l;
            deduction.digit = lowestDigit(view.found[static_cast<std::size_t>(l)]);
            deduction.after = view.candidates;
            deduction.after[static_cast<std::size_t>(l)] = view.found[static_cast<std::size_t>(l)];
            out.push_back(deduction);
        }
}

std::vector<ExplanationPiece> vergebenSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    path::LineBuilder line;
    // In this case `equation` carries the other letter, not the index of an equation.
    if (deduction.contradiction) { // a branch fixed two letters to one digit
        line.text("Dann h\xC3\xA4tten ").letter(deduction.equation).text(" und ").letter(deduction.letter)
            .text(" beide die ").number(deduction.digit).text(".");
        return line.pieces;
    }
    // With every digit but 0 and 5 written, `free` is {0, 5} and the second wording is used; with
    // only 5 left, the first.
    const auto free = static_cast<DigitSet>(AllDigits & ~writtenDigits(written, puzzle.lettersInUse));
    if (digitCount(free) == 1)
        line.text("Nur die ").number(deduction.digit).text(" ist noch frei");
    else
        line.text("Frei sind nur noch ").alternatives(free).text(", und ").letter(deduction.letter)
            .text(" steht vorn in einer Zahl, ist also nicht 0");
    path::appendConclusion(line, deduction.letter, static_cast<DigitSet>(1u << deduction.digit));
    return line.pieces;
}

void findNurHier(const PathView& view, std::vector<Deduction>& out)
{
    // With fewer letters than digits a digit may belong to nobody, and "only one letter can take
    // it" would prove nothing.
    if (view.puzzle.lettersInUse != (1u << LetterCount) - 1)
        return;
    for (int d = 0; d < 10; ++d) {
        int holder = -1, holders = 0;
        unsigned others = 0;
        for (int l = 0; l < LetterCount; ++l) {
            if (view.isFound(l))
                continue;
            others |= 1u << l;
            if (view.of(l) & (1u << d)) {
                holder = l;
                ++holders;
            }
        }
        // The count is tested first, because `holder` is still -1 when no letter can take the
        // digit. A holder with one candidate left would learn nothing new.
        if (holders != 1 || digitCount(view.of(holder)) == 1)
            continue;
        Deduction deduction;
        deduction.rule = PathRule::NurHier;
        deduction.letter = holder;
        deduction.digit = d;
        // The conclusion rests on the other open letters lacking this digit, so they are noted as
        // read, without the holder.
        deduction.reads = others & ~(1u << holder);
        deduction.after = view.candidates;
        deduction.after[static_cast<std::size_t>(holder)] = static_cast<DigitSet>(1u << d);
        out.push_back(deduction);
    }
}

std::vector<ExplanationPiece> nurHierSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    path::LineBuilder line;
    line.text("Jede Ziffer kommt vor, und die ").number(deduction.digit).text(" kann nur noch ").letter(deduction.letter)
        .text(" sein");
    // The remark is for 0 only, and a single open letter that leads no number is enough to drop
    // it.
    bool othersLead = deduction.digit == 0;
    const unsigned leading = leadingLetters(puzzle);
    for (int l = 0; l < LetterCount; ++l)
        if (l != deduction.letter && digitCount(written[static_cast<std::size_t>(l)]) != 1 && !(leading & (1u << l)))
            othersLead = false;
    if (othersLead)
        line.text(" (die anderen freien Zeichen stehen vorn in einer Zahl)");
    path::appendConclusion(line, deduction.letter, static_cast<DigitSet>(1u << deduction.digit));
    return line.pieces;
}

} // namespace zb
