// Shared by the explanation tests: the written lines of a puzzle's solution path, and of a
// made-up path of one step, with the digit sets and candidates such a step is built from.
#pragma once

#include "engine/reasoning/trace/explanation.h"
#include "engine/reasoning/explanation_pieces.h"
#include "reasoning_checks.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace zb::test {

inline QStringList textOf(const std::vector<ExplanationLine>& lines)
{
    QStringList text;
    for (const ExplanationLine& line : lines)
        text << QString::fromStdString(lineText(line));
    return text;
}

inline QStringList explanationOf(const CellTexts& cells, ExplanationOptions options = {})
{
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return {};
    return textOf(explainSolution(*puzzle, reasonAbout(*puzzle), options));
}

inline DigitSet digitsOf(std::initializer_list<int> digits)
{
    DigitSet set = 0;
    for (const int d : digits)
        set = static_cast<DigitSet>(set | (1u << d));
    return set;
}

// A step on equation 0 of `puzzle` (letters A, B, C free) that leaves `after`.
inline ReasoningStep stepOn(ReasoningRule rule, const Candidates& before, const Candidates& after)
{
    ReasoningStep step;
    step.rule = rule;
    step.equation = 0;
    step.before = before;
    step.after = after;
    return step;
}

inline Candidates freeLetters(int count)
{
    Candidates c{};
    for (int l = 0; l < count; ++l)
        c[static_cast<std::size_t>(l)] = AllDigits;
    return c;
}

// The lines of a made-up path with one step (and the closing line) on the puzzle `cells`.
inline QStringList linesOfStep(const CellTexts& cells, const ReasoningStep& step)
{
    const auto puzzle = reasoningPuzzleOf(cells);
    ReasoningResult result;
    result.outcome = ReasoningOutcome::None;
    result.steps = {step};
    return textOf(explainSolution(*puzzle, result));
}

} // namespace zb::test
