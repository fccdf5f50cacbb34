// Einerstelle and the columns of written arithmetic: the digits of one place and the carry into
// it for sums and differences ("Zehnerstelle: H + B + 1 (Übertrag) endet auf B"), the last
// places for products ("Letzte 2 Stellen: BC × E endet auf CC").
#include "engine/reasoning/trace/step_sentence.h"

#include <array>

namespace zb::explanation {

namespace {

std::string placeName(int place)
{
    static const std::array<const char*, 8> names = {"Einerstelle", "Zehnerstelle", "Hunderterstelle", "Tausenderstelle",
        "Zehntausenderstelle", "Hunderttausenderstelle", "Millionenstelle", "Zehnmillionenstelle"};
    return place >= 0 && place < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(place)]
                                                                : std::to_string(place + 1) + ". Stelle";
}

// The last `places` characters of a word.
std::string tailOf(const std::string& word, int places)
{
    const auto n = static_cast<std::size_t>(places);
    return word.size() <= n ? word : word.substr(word.size() - n);
}

// The character at `place` from the right; empty where the word is shorter.
std::string digitAt(const std::string& word, int place)
{
    const auto p = static_cast<std::size_t>(place);
    return p < word.size() ? word.substr(word.size() - 1 - p, 1) : std::string();
}

// One column of a sum or difference: its digits, the carry into it, and where it ends. The
// highest place of the equation has no carry out, so there the column gives the digit itself.
void appendColumn(LineBuilder& line, const WrittenEquation& eq, int place, int carryIn, bool highest)
{
    const std::string left = digitAt(eq.left, place);
    const std::string right = digitAt(eq.right, place);
    const std::string result = digitAt(eq.result, place);
    const std::string sign = " " + eq.op + " ";
    bool any = !left.empty() || !right.empty();
    if (any)
        line.word(left.empty() ? "0" : left);
    if (!right.empty())
        line.text(sign).word(right);
    if (carryIn == 1)
        line.text(any ? sign : "").text("1 (\xC3\x9C" "bertrag)");
    else if (carryIn < 0 && place > 0)
        line.text(any ? sign : "der ").text("\xC3\x9C" "bertrag");
    else if (!any)
        line.text("0");
    line.text(highest ? " ergibt " : " endet auf ").word(result.empty() ? "0" : result);
}

} // namespace

StepSentence columnSentence(const ReasoningPuzzle& puzzle, const ReasoningStep& step, const Candidates& before)
{
    const ReasoningEquation& eq = puzzle.equations[static_cast<std::size_t>(step.equation)];
    const WrittenEquation worked = workedEquationOf(eq);
    // Without a recorded place, Einerstelle is the units and Spalten the last two places.
    const bool units = step.rule == ReasoningRule::Einerstelle;
    const int place = step.detail.place >= 0 ? step.detail.place : units ? 0 : 1;
    const bool byColumn = !eq.product && (step.detail.place >= 0 || units);
    LineBuilder line;
    std::string label;
    if (eq.longest == 1 || step.detail.whole || (!byColumn && place + 1 >= eq.longest)) {
        // The places looked at are the whole equation: no "Einerstelle" for A + B = C.
        label = eq.longest == 1 ? "Einstellige Rechnung" : "Alle Stellen";
        appendEquation(line, worked);
    } else if (byColumn) {
        label = placeName(place);
        appendColumn(line, worked, place, place == 0 ? 0 : step.detail.carryIn, place + 1 >= eq.longest);
    } else {
        label = place == 0 ? placeName(0) : "Letzte " + std::to_string(place + 1) + " Stellen";
        line.word(tailOf(worked.left, place + 1)).text(" " + worked.op + " ").word(tailOf(worked.right, place + 1));
        line.text(" endet auf ").word(tailOf(worked.result, place + 1));
    }
    appendOutcome(line, step, before);
    return {label, line.pieces, step.equation};
}

} // namespace zb::explanation
