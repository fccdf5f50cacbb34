// The Tipp's next digit; see tipp_next.h. The digit and its steps are the person's path's next
// placement from the digits set; the first stage names the thought of its hardest step.
#include "engine/reasoning/tipp/tipp_next.h"

#include "engine/reasoning/path/path_rules.h"
#include "engine/reasoning/path/sentence_parts.h"
#include "engine/reasoning/tipp/tipp_support.h"

#include <bit>

namespace zb::tipp {

namespace {

using explanation::LineBuilder;

// The step whose thought helps most: the hardest, the later one among equals.
const Deduction* keyStep(const std::vector<Deduction>& steps)
{
    const Deduction* chosen = nullptr;
    for (const Deduction& step : steps)
        if (!chosen || pathRuleRow(step.rule).level >= pathRuleRow(chosen->rule).level)
            chosen = &step;
    return chosen;
}

void appendThought(LineBuilder& line, const Notation& notation, const Deduction& step)
{
    const auto equation = [&] { notation.equation(line, step.equation); };
    switch (step.rule) {
    case PathRule::Vergeben: line.text("Schau, welche Ziffern noch frei sind."); return;
    case PathRule::NurHier: line.text("Schau, welche Ziffer nur noch ein einziges Bild haben kann."); return;
    case PathRule::Einerstelle: line.text("Schau dir die Einerstelle von "), equation(), line.text(" an."); return;
    case PathRule::Ausrechnen: line.text("In "), equation(), line.text(" kennst du zwei Zahlen: rechne die dritte aus."); return;
    case PathRule::Einstellig:
        line.text("In "), equation(), line.text(" stehen nur einstellige Zahlen: geh die m\xC3\xB6glichen Ziffern durch.");
        return;
    case PathRule::Groessen:
        line.text("Schau, wie gro\xC3\x9F die Zahlen in "), equation();
        line.text(" mindestens und h\xC3\xB6" "chstens sein k\xC3\xB6nnen.");
        return;
    case PathRule::Spalte:
        line.text("Schau dir die " + path::placeName(step.place) + " von "), equation();
        line.text(" an, mit dem \xC3\x9C" "bertrag von den Stellen darunter.");
        return;
    case PathRule::LetzteZweiStellen: line.text("Schau dir die letzten zwei Stellen von "), equation(), line.text(" an."); return;
    case PathRule::Zusammenlegen:
        line.text("Lege "), equation(), line.text(" und ");
        notation.equation(line, step.equation2);
        line.text(" zusammen.");
        return;
    case PathRule::Probieren: break;
    }
    line.text("Probiere die Ziffern aus, die noch in Frage kommen: alle bis auf eine f\xC3\xBChren zu einem Widerspruch.");
}

unsigned equationsOf(const std::vector<Deduction>& steps)
{
    unsigned marked = 0;
    for (const Deduction& step : steps)
        for (const int e : {step.equation, step.equation2})
            if (e >= 0)
                marked |= 1u << e;
    return marked;
}

// A tried digit keeps its steps inside the try: the equations of the letters it finds.
unsigned equationsWith(const ReasoningPuzzle& puzzle, unsigned letters)
{
    unsigned marked = 0;
    for (int e = 0; e < 6; ++e)
        if (puzzle.equations[static_cast<std::size_t>(e)].letters & letters)
            marked |= 1u << e;
    return marked;
}

// A step on the way may fix a letter besides the one placed ("also A = 5" before "also
// G = 4"): the Tipp gives that digit too, rather than tell it in passing.
unsigned lettersFixedBy(const std::vector<Deduction>& steps, const std::array<int, 10>& start)
{
    unsigned fixed = 0;
    for (const Deduction& step : steps)
        if (step.letter >= 0 && start[static_cast<std::size_t>(step.letter)] < 0 &&
            digitCount(step.after[static_cast<std::size_t>(step.letter)]) == 1)
            fixed |= 1u << step.letter;
    return fixed;
}

ExplanationLine lineOf(const LineBuilder& line)
{
    return {0, line.pieces};
}

// "Stelle ★ auf 3." for every letter the placement finds.
ExplanationLine settingLine(unsigned letters, const std::array<int, 10>& solution)
{
    LineBuilder line;
    line.text("Stelle ");
    bool first = true;
    for (int l = 0; l < 10; ++l)
        if (letters & (1u << l)) {
            line.text(first ? "" : " und ").letter(l).text(" auf ").number(solution[static_cast<std::size_t>(l)]);
            first = false;
        }
    return lineOf(line.text("."));
}

} // namespace

std::optional<TippAdvice> nextDigitAdvice(const Notation& notation, std::string_view key, std::string_view guess)
{
    const ReasoningPuzzle& puzzle = notation.puzzle;
    const std::array<int, 10> start = digitsOf(guess);
    const bool leading = keepsLeadingNonZero(puzzle, key);
    const auto placement = nextPlacement(puzzle, key, start, {Level::Knifflig, leading, true});
    if (!placement || placement->letters == 0)
        return std::nullopt;
    const std::vector<Deduction> steps = placement->level == Level::Knifflig
                                             ? std::vector<Deduction>{}
                                             : supportOfNext(puzzle, start, leading);
    TippAdvice advice;
    advice.kind = TippKind::NextDigit;
    advice.letters = placement->letters | lettersFixedBy(steps, start);
    LineBuilder where;
    where.text("Als N\xC3\xA4" "chstes l\xC3\xA4sst sich ");
    where.text(std::popcount(advice.letters) == 1 ? "die Ziffer von " : "die Ziffern von ");
    std::vector<int> found;
    for (int l = 0; l < 10; ++l)
        if (advice.letters & (1u << l))
            found.push_back(l);
    where.letters(found).text(" finden.");
    advice.first.push_back(lineOf(where));

    LineBuilder thought;
    if (const Deduction* step = keyStep(steps))
        appendThought(thought, notation, *step);
    else {
        Deduction tried;
        tried.rule = PathRule::Probieren;
        appendThought(thought, notation, tried);
    }
    advice.first.push_back(lineOf(thought));
    advice.equations = steps.empty() ? equationsWith(puzzle, placement->letters) : equationsOf(steps);

    for (const PathLine& line : placement->lines)
        advice.second.push_back({line.depth, line.pieces});
    advice.second.push_back(settingLine(advice.letters, digitsOf(key)));
    return advice;
}

} // namespace zb::tipp
