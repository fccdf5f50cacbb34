// Einerstelle: the units of an equation's two numbers end on the units of its result.
#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"

namespace zb {

namespace {

int unitCode(const ReasoningWord& word)
{
    return word.place[0];
}

// Two of the three numbers known: Ausrechnen tells more than the units.
bool computable(const ReasoningEquation& eq, const Candidates& c)
{
    int known = 0;
    for (const ReasoningWord& word : eq.words) {
        bool all = true;
        for (const int l : lettersOf(lettersOfWord(word)))
            all = all && digitCount(c[static_cast<std::size_t>(l)]) == 1;
        known += all ? 1 : 0;
    }
    return known >= 2;
}

} // namespace

void findEinerstelle(const PathView& view, std::vector<Deduction>& out)
{
    for (int e = 0; e < 6; ++e) {
        if (view.skips(e))
            continue;
        const ReasoningEquation& eq = view.puzzle.equations[static_cast<std::size_t>(e)];
        const unsigned column = lettersAtPlace(eq, 0);
        unsigned open = 0;
        for (const int l : lettersOf(column))
            if (digitCount(view.of(l)) != 1)
                open |= 1u << l;
        const bool oneDigit = eq.words[0].length == 1 && eq.words[1].length == 1 && eq.words[2].length == 1;
        if (open == 0 || oneDigit || computable(eq, view.candidates))
            continue;
        const auto fits = [&eq](const std::array<int, 10>& digits) {
            const int a = codeDigit(unitCode(eq.words[0]), digits);
            const int b = codeDigit(unitCode(eq.words[1]), digits);
            const int c = codeDigit(unitCode(eq.words[2]), digits);
            return (eq.product ? a * b : a + b) % 10 == c;
        };
        const Candidates possible = digitsThatFit(lettersOf(open), view.candidates, singleDigits(view.candidates), fits);
        for (const int l : lettersOf(open)) {
            Deduction deduction;
            deduction.rule = PathRule::Einerstelle;
            deduction.equation = e;
            deduction.place = 0;
            deduction.reads = column;
            noteNarrowing(view, deduction, l, possible[static_cast<std::size_t>(l)], out);
        }
    }
}

std::vector<ExplanationPiece> einerstelleSentence(const ReasoningPuzzle& puzzle, const Deduction& deduction, const Candidates& written)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(deduction.equation)];
    path::LineBuilder line;
    // A difference whose first number ends on a digit written is checked as the sum it
    // stands for: "0 − G endet auf G" would read as a negative number to a pupil.
    const bool asSum = eq.op == '-' && !ReasoningWord::isLetter(unitCode(eq.words[2]))
                       ? true
                       : eq.op == '-' && digitCount(written[static_cast<std::size_t>(unitCode(eq.words[2]))]) == 1;
    path::appendHeading(line, "Einerstelle", eq, written, eq.op == ':' || asSum);
    // The words in the order the board writes them: a difference L − R = S is held as R + S = L,
    // a quotient L : R = S as R · S = L, which is how its units are checked.
    int first = unitCode(eq.words[0]), second = unitCode(eq.words[1]), result = unitCode(eq.words[2]);
    std::string op = eq.product ? path::Dot : "+";
    if (eq.op == '-' && !asSum) {
        first = unitCode(eq.words[2]);
        second = unitCode(eq.words[0]);
        result = unitCode(eq.words[1]);
        op = explanation::Minus;
    }
    line.text(": ");
    path::appendCode(line, first, written);
    line.text(" " + op + " ");
    path::appendCode(line, second, written);
    line.text(" endet auf ");
    path::appendCode(line, result, written);
    path::appendConclusion(line, deduction.letter, deduction.after[static_cast<std::size_t>(deduction.letter)]);
    return line.pieces;
}

} // namespace zb
