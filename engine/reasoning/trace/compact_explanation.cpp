// The compact trace for puzzle authors: the rule's name, what it looks at and what it
// concludes, every branch of every case split, and the solution's key:
//
//   Einerstelle: AB × BC = DEF ⇒ F ≠ 1, 5
//   Vergeben: C = 1 ⇒ A, B, D ≠ 1
//   Fallunterscheidung: E ∈ {3, 5}
//     Annahme: E = 3
//       Größen: GCC : BC = E ⇒ Widerspruch
//     ...
//   Lösung: 3247681:::
#include "engine/reasoning/trace/explanation_layout.h"
#include "engine/reasoning/explanation_pieces.h"

namespace zb::explanation {

namespace {

// What the step looks at: an equation, a fixed letter, a digit or a pair of letters.
void appendSubject(LineBuilder& line, const ReasoningPuzzle& puzzle, const ReasoningStep& step)
{
    if (step.equation >= 0) {
        line.word(puzzle.equations[static_cast<std::size_t>(step.equation)].shown);
        return;
    }
    const DigitSet held = step.subject >= 0 ? step.before[static_cast<std::size_t>(step.subject)] : 0;
    switch (step.rule) {
    case ReasoningRule::Vergeben: line.letter(step.subject).text(" = ").digits(held); break;
    case ReasoningRule::NurHier: line.text("Ziffer ").number(step.subject); break;
    case ReasoningRule::Paar: line.letter(step.subject).text(", ").letter(step.subject2).text(" " + ElementOf + " {").digits(held).text("}"); break;
    case ReasoningRule::Fallunterscheidung: line.letter(step.subject).text(" " + ElementOf + " {").digits(held).text("}"); break;
    case ReasoningRule::Annahme: line.letter(step.subject).text(" = ").number(step.subject2); break;
    default: break;
    }
}

// A branch's assumption stands one level in, its steps two.
int levelsOf(const ReasoningStep& step)
{
    return step.rule == ReasoningRule::Annahme ? 2 * step.depth - 1 : 2 * step.depth;
}

std::string closingText(const ReasoningResult& result)
{
    switch (result.outcome) {
    case ReasoningOutcome::Unique: return "L\xC3\xB6sung: " + result.solutions.front();
    case ReasoningOutcome::Several:
        return "keine eindeutige L\xC3\xB6sung: " + result.solutions[0] + " und " + result.solutions[1] + " l\xC3\xB6sen die Aufgabe";
    case ReasoningOutcome::None: return "keine L\xC3\xB6sung";
    case ReasoningOutcome::TooLong: return "abgebrochen: der L\xC3\xB6sungsweg wird zu lang";
    case ReasoningOutcome::Unreadable: break;
    }
    return "die Aufgabe ist nicht lesbar";
}

} // namespace

std::vector<ExplanationLine> compactExplanation(const ReasoningPuzzle& puzzle, const ReasoningResult& result)
{
    std::vector<ExplanationLine> lines;
    std::size_t solved = 0;
    for (std::size_t k = 0; k < result.steps.size(); ++k) {
        const ReasoningStep& step = result.steps[k];
        LineBuilder line;
        line.text(ruleName(step.rule)).text(": ");
        appendSubject(line, puzzle, step);
        if (step.rule != ReasoningRule::Fallunterscheidung && step.rule != ReasoningRule::Annahme) {
            line.text(" " + Implies + " ");
            if (step.contradiction)
                line.text("Widerspruch");
            else
                appendConclusion(line, step.before, step.after, true);
        }
        lines.push_back({levelsOf(step), line.pieces, static_cast<int>(k), static_cast<int>(k)});
        // A branch that ends neither in a contradiction nor in a further split has solved the
        // puzzle: the next step belongs to another branch, or there is none.
        const bool branchEnds = k + 1 == result.steps.size()
            || (result.steps[k + 1].rule == ReasoningRule::Annahme && result.steps[k + 1].depth <= step.depth);
        if (step.depth > 0 && branchEnds && !step.contradiction && step.rule != ReasoningRule::Fallunterscheidung
            && solved < result.solutions.size())
            lines.push_back({2 * step.depth, LineBuilder().text("gel\xC3\xB6st: " + result.solutions[solved++]).pieces, -1, -1});
    }
    lines.push_back({0, LineBuilder().text(closingText(result)).pieces, -1, -1});
    return lines;
}

} // namespace zb::explanation
