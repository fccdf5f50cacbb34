// The rating of a reasoning path; see difficulty.h.
#include "engine/reasoning/difficulty.h"

#include <algorithm>

namespace zb {

namespace {

int weightOf(ReasoningRule rule)
{
    switch (rule) {
    case ReasoningRule::Fallunterscheidung: return 10;
    case ReasoningRule::Annahme: return 2;
    case ReasoningRule::Einsetzen: return 5;
    default: return levelOfRule(rule) == Difficulty::Leicht ? 1 : 3;
    }
}

} // namespace

DifficultyRating rateReasoning(const ReasoningResult& result)
{
    DifficultyRating rating;
    rating.outcome = result.outcome;
    if (!rating.rated())
        return rating;
    rating.key = result.solutions.front();
    for (const ReasoningStep& step : result.steps) {
        rating.score += weightOf(step.rule) * step.detail.merged;
        rating.level = std::max(rating.level, levelOfRule(step.rule));
    }
    return rating;
}

DifficultyRating ratePuzzle(const CellTexts& cells)
{
    return rateReasoning(reasonAbout(cells));
}

const char* difficultyName(Difficulty level)
{
    switch (level) {
    case Difficulty::Leicht: return "leicht";
    case Difficulty::Mittel: return "mittel";
    case Difficulty::Schwer: return "schwer";
    case Difficulty::Knifflig: return "knifflig";
    }
    return "";
}

std::optional<Difficulty> difficultyNamed(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const Difficulty level : AllDifficulties)
        if (lower == difficultyName(level))
            return level;
    return std::nullopt;
}

std::string ratingText(const DifficultyRating& rating)
{
    switch (rating.outcome) {
    case ReasoningOutcome::Unique: return std::string(difficultyName(rating.level)) + " (" + std::to_string(rating.score) + ")";
    case ReasoningOutcome::Several: return "nicht bewertet, mehrere L\xC3\xB6sungen";
    case ReasoningOutcome::None: return "nicht bewertet, keine L\xC3\xB6sung";
    case ReasoningOutcome::TooLong: return "nicht bewertet, L\xC3\xB6sungsweg zu lang";
    case ReasoningOutcome::Unreadable: break;
    }
    return "nicht bewertet, nicht lesbar";
}

} // namespace zb
