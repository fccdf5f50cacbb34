// The Tipp's next digit; see tipp_next.h. The digit and its steps are the person's path's next
// placement from the digits set; the first stage points at one thing: the thought of its
// hardest step and at most two equations.
#include "engine/reasoning/tipp/tipp_next.h"

#include "engine/reasoning/path/sentence_parts.h"
#include "engine/reasoning/tipp/tipp_support.h"

#include <bit>

namespace zb::tipp {

namespace {

using explanation::LineBuilder;

// Turns a letter mask into indices: bit l stands for letter l, so 0b101 gives {0, 2}. The result
// is in ascending order, which is also the order the letters take in the sentences, and an empty
// mask gives an empty list.
std::vector<int> lettersIn(unsigned letters)
{
    std::vector<int> list;
    for (int l = 0; l < 10; ++l)
        if (letters & (1u << l))
            list.push_back(l);
    return list;
}

// A concrete thought about the step: which place of which equation, which letter.
void appendThought(LineBuilder& line, const Notation& notation, const PathLine& step)
{
    const auto equation = [&](int e) { notation.equation(line, e); };
    // Each rule that returns writes one whole sentence. Probieren writes nothing here, so
    // nextDigitAdvice must send it to appendTryThought, or the thought would stay empty.
    switch (step.rule) {
    case PathRule::Vergeben:
        line.text("Schau, welche Ziffern f\xC3\xBCr "), line.letter(step.letter), line.text(" noch frei sind.");
        return;
    case PathRule::NurHier:
        line.text("Schau, welche Ziffer kein anderes Bild als "), line.letter(step.letter);
        line.text(" mehr haben kann.");
        return;
    case PathRule::Einerstelle: line.text("Schau dir die Einerstelle von "), equation(step.equation), line.text(" an."); return;
    case PathRule::Ausrechnen:
        line.text("In "), equation(step.equation), line.text(" kennst du zwei Zahlen: rechne die dritte aus.");
        return;
    case PathRule::Einstellig:
        line.text("In "), equation(step.equation), line.text(" stehen nur einstellige Zahlen: geh die m\xC3\xB6glichen Ziffern durch.");
        return;
    case PathRule::Groessen:
        line.text("Schau, wie gro\xC3\x9F die Zahlen in "), equation(step.equation);
        // The literal is split before "chstens" because a hex escape takes in every hex digit that
        // follows: without the break, the c would become part of \xB6. The same goes for the b in
        // "bertrag" below.
        line.text(" mindestens und h\xC3\xB6" "chstens sein k\xC3\xB6nnen.");
        return;
    case PathRule::Spalte:
        line.text("Schau dir die " + path::placeName(step.place) + " von "), equation(step.equation);
        line.text(" an, mit dem \xC3\x9C" "bertrag von der Stelle darunter.");
        return;
    case PathRule::Uebertrag:
        // The step's place is the column the carry leaves; the sentence names the column it
        // enters, one higher. A step at place 0 therefore points the player at place 1.
        line.text("Schau dir die " + path::placeName(step.place + 1) + " von "), equation(step.equation);
        line.text(" an: welcher \xC3\x9C" "bertrag kommt in sie?");
        return;
    case PathRule::LetzteZweiStellen: line.text("Schau dir die letzten zwei Stellen von "), equation(step.equation), line.text(" an."); return;
    case PathRule::Zusammenlegen:
        line.text("Vergleiche "), equation(step.equation), line.text(" mit "), equation(step.equation2);
        line.text(": zusammengelegt sagen sie mehr als jede allein.");
        return;
    case PathRule::Probieren: break;
    }
}

// The thought for a digit found by trying, where no single step can be pointed at. It names the
// placement's letters instead of an equation.
void appendTryThought(LineBuilder& line, unsigned letters)
{
    line.text("Probiere die Ziffern aus, die f\xC3\xBCr ");
    appendLetterList(line, lettersIn(letters));
    line.text(" noch in Frage kommen: alle bis auf eine f\xC3\xBChren zu einem Widerspruch.");
}

// Depth 0 puts the line at the outermost level; the path's own lines bring their own depth in
// nextDigitAdvice.
ExplanationLine lineOf(const LineBuilder& line)
{
    return {0, line.pieces};
}

// "Stelle ★ auf 3.", "Stelle ★ auf 3 und ◯ auf 5." for every letter the placement finds.
ExplanationLine settingLine(unsigned letters, const std::array<int, 10>& solution)
{
    // Each letter in the mask needs a digit in `solution`, since digitsOf leaves -1 where the key
    // has none.
    const std::vector<int> found = lettersIn(letters);
    LineBuilder line;
    line.text("Stelle ");
    for (std::size_t k = 0; k < found.size(); ++k) {
        // The separator goes before its item and is empty for the first, so one loop serves one
        // letter or several: with three, the second gets ", " and the third " und ".
        line.text(listSeparator(k, found.size()));
        line.letter(found[k]).text(" auf ").number(solution[static_cast<std::size_t>(found[k])]);
    }
    return lineOf(line.text("."));
}

} // namespace

std::optional<TippAdvice> nextDigitAdvice(const Notation& notation, std::string_view key, std::string_view guess)
{
    const ReasoningPuzzle& puzzle = notation.puzzle;
    const bool leading = keepsLeadingNonZero(puzzle, key);
    const auto placement = nextPlacement(puzzle, key, digitsOf(guess), {Level::Knifflig, leading, true});
    // An empty letter mask counts as no advice, as every sentence below needs at least one letter
    // to name.
    if (!placement || placement->letters == 0)
        return std::nullopt;
    TippAdvice advice;
    advice.kind = TippKind::NextDigit;
    advice.letters = placement->letters;
    // Chooses between the plural and singular German sentence, "lassen sich" or "lässt sich".
    const bool several = std::popcount(advice.letters) > 1;
    LineBuilder where;
    where.text(several ? "Als N\xC3\xA4" "chstes lassen sich die Ziffern von " : "Als N\xC3\xA4" "chstes l\xC3\xA4sst sich die Ziffer von ");
    appendLetterList(where, lettersIn(advice.letters));
    advice.first.push_back(lineOf(where.text(" finden.")));

    // `pointer.step` points into `placement->lines`, so the placement has to stay alive and
    // unchanged while the pointer is used.
    const Pointer pointer = pointerOf(*placement);
    LineBuilder thought;
    // The null test must come first: pointerOf leaves the step null for a Knifflig placement or
    // one without lines.
    if (pointer.step && pointer.step->rule != PathRule::Probieren)
        appendThought(thought, notation, *pointer.step);
    else
        appendTryThought(thought, advice.letters);
    advice.first.push_back(lineOf(thought));
    advice.equations = pointer.equations;

    // The second stage tells the path's steps in order with their nesting kept, then closes with
    // the digits to set, read from the key.
    for (const PathLine& line : placement->lines)
        advice.second.push_back({line.depth, line.pieces});
    advice.second.push_back(settingLine(advice.letters, digitsOf(key)));
    return advice;
}

} // namespace zb::tipp
