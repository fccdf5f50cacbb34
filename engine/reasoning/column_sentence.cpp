// Einerstelle and the columns of written arithmetic: the digits of one place (or the last
// places of a product), the carry into it, and what they end on.
#include "engine/reasoning/step_sentence.h"

namespace zb::explanation {

namespace {

// The last `places` characters of a word.
std::string tailOf(const std::string& word, int places)
{
    const auto n = static_cast<std::size_t>(places);
    return word.size() <= n ? word : word.substr(word.size() - n);
}

void appendTails(LineBuilder& line, const WrittenEquation& eq, int places)
{
    line.word(tailOf(eq.left, places)).text(" " + eq.op + " ").word(tailOf(eq.right, places)).text(" endet auf ").word(tailOf(eq.result, places));
}

} // namespace

StepSentence columnSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(step.equation)];
    const WrittenEquation worked = workedEquationOf(eq);
    const int places = step.rule == ReasoningRule::Einerstelle ? 1 : 2;
    LineBuilder line;
    std::string label;
    if (eq.longest <= places) {
        // The places looked at are the whole equation: no "Einerstelle" for A + B = C.
        label = eq.longest == 1 ? "Einstellige Rechnung" : "Ganze Rechnung";
        appendEquation(line, worked);
    } else {
        label = places == 1 ? "Einerstelle" : "Einer und Zehner";
        appendTails(line, worked, places);
    }
    appendOutcome(line, step, before);
    return {label, line.pieces, step.equation};
}

} // namespace zb::explanation
