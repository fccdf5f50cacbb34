// Writes a reasoning path as German text; see reasoning_text.h.
#include "engine/reasoning/reasoning_text.h"

#include <utility>

namespace zb {

namespace {

// Turns recorded steps into indented lines, each naming a rule, what it looks at and, after an
// arrow, what follows. explanationLines walks the steps in order, adds a line where a branch ends
// in a solution and closes with the outcome. Conclusions come from comparing each step's
// candidates before and after, so nothing is reasoned anew. Solutions are handed out as branches
// end and must therefore be stored in the order of those branches.
const std::string Implies = " \xE2\x87\x92 "; // ⇒
const std::string Unequal = " \xE2\x89\xA0 "; // ≠
const std::string ElementOf = " \xE2\x88\x88 "; // ∈

// Digits come in ascending order, {3, 8} as "3, 8"; the empty set gives an empty text.
std::string digitList(DigitSet set)
{
    std::string text;
    for (int d = 0; d < 10; ++d)
        if (set & (1u << d))
            text += (text.empty() ? "" : ", ") + std::to_string(d);
    return text;
}

std::string letterText(int letter)
{
    return std::string(1, letterOf(letter));
}

// What the step looks at: an equation, a fixed letter, a digit or a pair of letters.
std::string subjectText(const ReasoningPuzzle& puzzle, const ReasoningStep& step)
{
    if (step.equation >= 0)
        return puzzle.equations[static_cast<std::size_t>(step.equation)].shown;
    // The guard keeps a subject of -1 from being used as an index. For NurHier the subject is a
    // digit, which stays within the ten entries, and `held` is not used.
    const DigitSet held = step.subject >= 0 ? step.before[static_cast<std::size_t>(step.subject)] : 0;
    switch (step.rule) {
    case ReasoningRule::Vergeben: return letterText(step.subject) + " = " + digitList(held);
    case ReasoningRule::NurHier: return "Ziffer " + std::to_string(step.subject);
    case ReasoningRule::Paar: return letterText(step.subject) + ", " + letterText(step.subject2) + ElementOf + "{" + digitList(held) + "}";
    case ReasoningRule::Fallunterscheidung: return letterText(step.subject) + ElementOf + "{" + digitList(held) + "}";
    // Here `subject2` is the digit tried, while for Paar it is the second letter.
    case ReasoningRule::Annahme: return letterText(step.subject) + " = " + std::to_string(step.subject2);
    default: return {};
    }
}

std::string indentOf(const ReasoningStep& step)
{
    // A branch's assumption stands one level in, its steps two.
    const int levels = step.rule == ReasoningRule::Annahme ? 2 * step.depth - 1 : 2 * step.depth;
    // A level is two blanks: at depth 1 the assumption gets 2 and its steps 4, at depth 2 they get
    // 6 and 8. An assumption needs a depth of at least 1, or the count would turn negative before
    // the cast.
    return std::string(static_cast<std::size_t>(2 * levels), ' ');
}

std::string lastLine(const ReasoningResult& result)
{
    // Unique needs one stored solution and Several two, as they are read without a check.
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

std::string conclusionText(const ReasoningStep& step)
{
    // Must come first: a contradiction may leave the candidates unchanged, as when NurHier finds
    // no holder, and the comparison below would then give an empty text.
    if (step.contradiction)
        return "Widerspruch";
    // Letters with the same conclusion are written together: "A, B ≠ 1".
    std::vector<std::pair<std::string, std::string>> groups; // (conclusion, letters)
    for (int l = 0; l < LetterCount; ++l) {
        const DigitSet before = step.before[static_cast<std::size_t>(l)];
        const DigitSet after = step.after[static_cast<std::size_t>(l)];
        if (before == after)
            continue;
        const std::string what = digitCount(after) == 1 ? " = " + digitList(after)
                                                        : Unequal + digitList(static_cast<DigitSet>(before & ~after));
        auto group = groups.begin();
        while (group != groups.end() && group->first != what)
            ++group;
        if (group == groups.end())
            groups.emplace_back(what, letterText(l));
        else
            group->second += ", " + letterText(l);
    }
    std::string text;
    for (const auto& [what, letters] : groups)
        text += (text.empty() ? "" : "; ") + letters + what;
    return text;
}

std::vector<std::string> explanationLines(const ReasoningPuzzle& puzzle, const ReasoningResult& result)
{
    std::vector<std::string> lines;
    std::size_t solved = 0;
    for (std::size_t k = 0; k < result.steps.size(); ++k) {
        const ReasoningStep& step = result.steps[k];
        std::string line = indentOf(step) + ruleName(step.rule) + ": " + subjectText(puzzle, step);
        // A split and an assumption only open branches, so they conclude nothing yet.
        if (step.rule != ReasoningRule::Fallunterscheidung && step.rule != ReasoningRule::Annahme)
            line += Implies + conclusionText(step);
        lines.push_back(std::move(line));
        // A branch that ends neither in a contradiction nor in a further split has solved the
        // puzzle: the next step belongs to another branch, or there is none.
        const bool branchEnds = k + 1 == result.steps.size()
            || (result.steps[k + 1].rule == ReasoningRule::Annahme && result.steps[k + 1].depth <= step.depth);
        // At depth 0 the last line already gives the solution, so only branches get this one. Its
        // 4 blanks per depth match the indent of the branch's steps, and the test on `solved`
        // keeps the index inside the stored solutions.
        if (step.depth > 0 && branchEnds && !step.contradiction && step.rule != ReasoningRule::Fallunterscheidung
            && solved < result.solutions.size())
            lines.push_back(std::string(static_cast<std::size_t>(4 * step.depth), ' ') + "gel\xC3\xB6st: "
                            + result.solutions[solved++]);
    }
    // Added even when there are no steps, so the result is never empty.
    lines.push_back(lastLine(result));
    return lines;
}

} // namespace zb
