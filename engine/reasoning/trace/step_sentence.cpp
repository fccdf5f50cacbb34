// The sentences of the rules about letters and digits alone, of case splits, and what a step
// concludes or where it clashes; see step_sentence.h.
#include "engine/reasoning/trace/step_sentence.h"

namespace zb::explanation {

namespace {

// A negative value would wrap to a huge index, so optional indices need a test first, as
// generalSentence does with step.equation.
std::size_t at(int letter)
{
    return static_cast<std::size_t>(letter);
}

// The letter a digit is fixed for, other than `except`; -1 when none.
int ownerOf(const Candidates& c, int digit, int except)
{
    // Only a letter whose set is exactly this one digit counts as its holder: with the set {3, 5}
    // it does not hold 3. If several letters qualify, the lowest is returned.
    for (int l = 0; l < LetterCount; ++l)
        if (l != except && c[at(l)] == (1u << digit))
            return l;
    return -1;
}

// An owner of -1 selects the second wording, in which the digit is ruled out for the letter
// without another letter holding it.
void appendMustBe(LineBuilder& line, int letter, int digit, int owner)
{
    line.letter(letter).text(" m\xC3\xBCsste ").number(digit).text(" sein, aber ").number(digit);
    if (owner >= 0)
        line.text(" hat schon ").letter(owner).text(".");
    else
        line.text(" ist f\xC3\xBCr ").letter(letter).text(" schon ausgeschlossen.");
}

// Where a step runs out of digits, as the rule recorded it, or else as the candidates show it.
void appendClash(LineBuilder& line, const ReasoningStep& step)
{
    const StepDetail& detail = step.detail;
    // What the rule recorded takes precedence over the scan of the candidates below. The tests are
    // >= 0 because letter 0 and digit 0 are valid values.
    if (detail.clashLetter >= 0 && detail.clashDigit >= 0) {
        appendMustBe(line, detail.clashLetter, detail.clashDigit, detail.clashOwner);
        return;
    }
    if (detail.clashDigit >= 0) {
        line.text("Die ").number(detail.clashDigit).text(" passt zu keinem Buchstaben mehr.");
        return;
    }
    // A letter that had a choice and has none left says most; then a fixed letter whose
    // digit another letter holds; then a fixed letter the equation does not allow.
    int emptied = -1;
    for (int l = 0; l < LetterCount; ++l) {
        // Only letters this step emptied matter: one that was empty before, or that still has a
        // digit, is passed over.
        if (step.before[at(l)] == 0 || step.after[at(l)] != 0)
            continue;
        if (digitCount(step.before[at(l)]) > 1) {
            line.text("F\xC3\xBCr ").letter(l).text(" bleibt keine Ziffer.");
            return;
        }
        // The set has exactly one digit here, so its lowest digit is its only one.
        const int digit = lowestDigit(step.before[at(l)]);
        // The search uses the candidates before the step and leaves out l, which holds the digit
        // itself. With F and D both fixed at 6, F is reported as needing the 6 that D has.
        if (const int owner = ownerOf(step.before, digit, l); owner >= 0) {
            appendMustBe(line, l, digit, owner);
            return;
        }
        // Keeps the first such letter, for use only if the loop ends without returning.
        emptied = emptied < 0 ? l : emptied;
    }
    if (emptied >= 0) {
        line.text("Mit ").letter(emptied).text(" = ").number(lowestDigit(step.before[at(emptied)])).text(" geht das nicht.");
        return;
    }
    line.text("Das geht mit keiner der m\xC3\xB6glichen Ziffern: Widerspruch.");
}

StepSentence givenAwaySentence(const ReasoningStep& step, const Candidates& before)
{
    LineBuilder line;
    line.letter(step.subject).text(" = ").digits(step.before[at(step.subject)]);
    appendOutcome(line, step, before);
    return {"Vergeben", line.pieces};
}

// For this rule step.subject is a digit, not a letter; the letter has to be found from the
// candidates.
StepSentence onlyPlaceSentence(const ReasoningStep& step, const Candidates& before)
{
    LineBuilder line;
    line.text("Alle zehn Ziffern werden gebraucht");
    // A contradiction is worded here in full, so appendOutcome, which would add a second clash
    // sentence, is bypassed.
    if (step.contradiction)
        return {"Nur hier", line.text(", aber die ").number(step.subject).text(" passt zu keinem Buchstaben mehr.").pieces};
    int holder = 0;
    // Looks for the digit as a bit in the sets after the step: digit 7 tests 1u << 7 = 128.
    while (holder < LetterCount && !(step.after[at(holder)] & (1u << step.subject)))
        ++holder;
    line.text(", und die ").number(step.subject).text(" passt nur noch zu ").letter(holder);
    appendOutcome(line, step, before);
    return {"Nur hier", line.pieces};
}

StepSentence pairSentence(const ReasoningStep& step, const Candidates& before)
{
    // Relies on the shared set having two digits, so that lowest and highest name both: {2, 7}
    // gives 2 and 7.
    const DigitSet both = step.before[at(step.subject)];
    LineBuilder line;
    line.letter(step.subject).text(" und ").letter(step.subject2).text(" teilen sich ").number(lowestDigit(both)).text(" und ").number(highestDigit(both));
    appendOutcome(line, step, before);
    return {"Paar", line.pieces};
}

// A result "F = 9" that is all the step concludes needs no "also F = 9".
bool saysItAll(const LinearRelation& r, const ReasoningStep& step, const Candidates& before)
{
    const bool leftAlone = r.left.size() == 1 && r.right.empty() && r.leftConstant == 0;
    const bool rightAlone = r.right.size() == 1 && r.left.empty() && r.rightConstant == 0;
    // Each form needs the other side to have no letters, so both cannot hold at once; equality
    // means neither does.
    if (step.contradiction || leftAlone == rightAlone)
        return false;
    const LinearTerm& term = leftAlone ? r.left.front() : r.right.front();
    const std::int64_t value = leftAlone ? r.rightConstant : r.leftConstant;
    // With 2 · E = 10 the coefficient is 2, so E = 5 still has to be told. The range test also
    // keeps the shift below valid.
    if (term.coefficient != 1 || term.letter < 0 || value < 0 || value > 9)
        return false;
    Candidates expected = before;
    expected[at(term.letter)] = static_cast<DigitSet>(1u << value);
    // The whole candidate table is compared: if the step also removed 9 from another letter, F = 9
    // does not say everything and the usual conclusion follows.
    return step.after == expected;
}

// "G = B + E in E + G = 10 + B eingesetzt: 2 · E = 10, also E = 5."
StepSentence substitutionSentence(const ReasoningStep& step, const Candidates& before)
{
    const std::vector<LinearRelation>& used = step.detail.used;
    LineBuilder line;
    // Writing k + 1 < size() instead of subtracting 1 from the unsigned size keeps an empty list
    // from wrapping around. The last relation is left for the code below, which introduces it with
    // different words.
    for (std::size_t k = 0; k + 1 < used.size(); ++k)
        appendRelation(k > 0 ? line.text(" und ") : line, used[k]);
    if (used.size() >= 2)
        appendRelation(line.text(" in "), used.back()).text(" eingesetzt: ");
    else if (used.size() == 1)
        appendRelation(line.text("Aus "), used.back()).text(" folgt ");
    // The dereference requires a result to be present; sentenceOf checks this before calling.
    appendRelation(line, *step.detail.result);
    if (saysItAll(*step.detail.result, step, before))
        line.text(".");
    else
        appendOutcome(line, step, before);
    return {"", line.pieces, -1};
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

// Callers leave their sentence without a final period, because this function either ends it and
// adds the clash as a new sentence, or continues it with the conclusion. The conclusion runs from
// `before` to step.after, so it covers a whole run of steps.
void appendOutcome(LineBuilder& line, const ReasoningStep& step, const Candidates& before)
{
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
    // Tested ahead of the rule, so a step with a recorded result gets the substitution wording
    // whatever its rule is.
    if (step.detail.result)
        return substitutionSentence(step, before);
    switch (step.rule) {
    case ReasoningRule::Vergeben: return givenAwaySentence(step, before);
    case ReasoningRule::NurHier: return onlyPlaceSentence(step, before);
    case ReasoningRule::Paar: return pairSentence(step, before);
    case ReasoningRule::Einerstelle:
    case ReasoningRule::Spalten: return columnSentence(puzzle, step, before);
    case ReasoningRule::Laengen:
    case ReasoningRule::Groessen: return boundSentence(puzzle, step, before);
    // A case split and an assumption derive nothing, so both end with a plain period and no
    // outcome.
    case ReasoningRule::Fallunterscheidung:
        return {"Fallunterscheidung", LineBuilder().letter(step.subject).text(" ist ").alternatives(step.before[at(step.subject)]).text(".").pieces};
    // Here subject2 is the assumed digit, whereas for Paar it is the second letter.
    case ReasoningRule::Annahme:
        return {"Annahme", LineBuilder().letter(step.subject).text(" = ").number(step.subject2).text(".").pieces};
    default: break;
    }
    return generalSentence(puzzle, step, before);
}

} // namespace zb::explanation
