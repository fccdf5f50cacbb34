// The sentences of the rules about letters and digits alone, of case splits, and what a step
// concludes or where it clashes; see step_sentence.h.
#include "engine/reasoning/step_sentence.h"

namespace zb::explanation {

namespace {

std::size_t at(int letter)
{
    return static_cast<std::size_t>(letter);
}

// The letter a digit is fixed for, other than `except`; -1 when none.
int ownerOf(const Candidates& c, int digit, int except)
{
    // A candidate set is a bit mask, so a letter is fixed when its mask equals one single bit: for
    // digit 3 that is the value 8. `except` keeps the clashing letter from being found as its own
    // owner.
    for (int l = 0; l < LetterCount; ++l)
        if (l != except && c[at(l)] == (1u << digit))
            return l;
    return -1;
}

// Where a step runs out of digits, said without the rule's own account of it.
void appendClash(LineBuilder& line, const ReasoningStep& step)
{
    for (int l = 0; l < LetterCount; ++l) {
        // Only a letter whose set goes from non-empty to empty in this step counts; one already
        // empty before it is not this step's doing. The first such letter is told and the rest are
        // left out.
        if (step.before[at(l)] == 0 || step.after[at(l)] != 0)
            continue;
        // The "müsste sein" wording needs both a single digit left before the step and another
        // letter fixed for it. With C = {1} and D = {1} before and D empty after, it says that D
        // must be 1 but C has it. With several digits left, or no owner, the plainer sentence is
        // used.
        const int digit = digitCount(step.before[at(l)]) == 1 ? lowestDigit(step.before[at(l)]) : -1;
        const int owner = digit >= 0 ? ownerOf(step.before, digit, l) : -1;
        if (owner >= 0)
            line.letter(l).text(" m\xC3\xBCsste ").number(digit).text(" sein, aber ").number(digit).text(" hat schon ").letter(owner).text(".");
        else
            line.text("F\xC3\xBCr ").letter(l).text(" bleibt keine Ziffer.");
        return;
    }
    // Reached when the step is a contradiction although no letter's set was emptied by it.
    line.text("Das geht mit keiner der m\xC3\xB6glichen Ziffern: Widerspruch.");
}

StepSentence givenAwaySentence(const ReasoningStep& step, const Candidates& before)
{
    LineBuilder line;
    // The premise is read from `step.before`, the sets the rule worked on, while the outcome below
    // compares with the `before` handed in by the caller.
    line.letter(step.subject).text(" = ").digits(step.before[at(step.subject)]);
    appendOutcome(line, step, before);
    return {"Vergeben", line.pieces};
}

// For this rule `step.subject` is a digit, not a letter, so it is written with `number` and tested
// as a bit.
StepSentence onlyPlaceSentence(const ReasoningStep& step, const Candidates& before)
{
    LineBuilder line;
    line.text("Alle zehn Ziffern werden gebraucht");
    if (step.contradiction)
        return {"Nur hier", line.text(", aber die ").number(step.subject).text(" passt zu keinem Buchstaben mehr.").pieces};
    int holder = 0;
    // The contradiction has returned above, so a place for the digit is expected here: the first
    // letter whose set after the step still contains it.
    while (holder < LetterCount && !(step.after[at(holder)] & (1u << step.subject)))
        ++holder;
    line.text(", und die ").number(step.subject).text(" passt nur noch zu ").letter(holder);
    appendOutcome(line, step, before);
    return {"Nur hier", line.pieces};
}

StepSentence pairSentence(const ReasoningStep& step, const Candidates& before)
{
    // Both letters hold the same two digits, so the subject's set is enough: {3, 5} gives 3 as the
    // lowest and 5 as the highest.
    const DigitSet both = step.before[at(step.subject)];
    LineBuilder line;
    line.letter(step.subject).text(" und ").letter(step.subject2).text(" teilen sich ").number(lowestDigit(both)).text(" und ").number(highestDigit(both));
    appendOutcome(line, step, before);
    return {"Paar", line.pieces};
}

StepSentence generalSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before)
{
    LineBuilder line;
    if (step.equation >= 0)
        appendEquation(line, workedEquationOf(puzzle.equations[at(step.equation)]));
    appendOutcome(line, step, before);
    return {ruleName(step.rule), line.pieces, step.equation};
}

} // namespace

WrittenEquation workedEquationOf(const ReasoningEquation& equation)
{
    const WrittenEquation written = writtenEquationOf(equation);
    return written.division() ? asProduct(written) : written;
}

void appendOutcome(LineBuilder& line, const ReasoningStep& step, const Candidates& before)
{
    // Callers leave their sentence without a full stop, because this function closes it: either a
    // full stop and the clash, or ", also" and the conclusion.
    if (step.contradiction) {
        line.text(". ");
        appendClash(line, step);
        return;
    }
    line.text(", also ");
    appendConclusion(line, before, step.after, false);
    line.text(".");
}

StepSentence sentenceOf(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before)
{
    switch (step.rule) {
    case ReasoningRule::Vergeben: return givenAwaySentence(step, before);
    case ReasoningRule::NurHier: return onlyPlaceSentence(step, before);
    case ReasoningRule::Paar: return pairSentence(step, before);
    case ReasoningRule::Einerstelle:
    case ReasoningRule::Spalten: return columnSentence(puzzle, step, before);
    case ReasoningRule::Laengen:
    case ReasoningRule::Groessen: return boundSentence(puzzle, step, before);
    case ReasoningRule::Fallunterscheidung:
        return {"Fallunterscheidung", LineBuilder().letter(step.subject).text(" ist ").alternatives(step.before[at(step.subject)]).text(".").pieces};
    case ReasoningRule::Annahme:
        // For an assumption `subject2` is the digit being tried, not a second letter as in a pair.
        // No outcome is added; the sentence only states the assumption.
        return {"Annahme", LineBuilder().letter(step.subject).text(" = ").number(step.subject2).text(".").pieces};
    default: break;
    }
    return generalSentence(puzzle, step, before);
}

} // namespace zb::explanation
