// The rating of a reasoning path; see difficulty.h.
#include "engine/reasoning/difficulty.h"

namespace zb {

namespace {

int weightOf(ReasoningRule rule)
{
    if (isSimpleRule(rule))
        return 1;
    switch (rule) {
    case ReasoningRule::Fallunterscheidung: return 10;
    case ReasoningRule::Annahme: return 2;
    default: return 3;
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
    bool harder = false;
    bool split = false;
    for (const ReasoningStep& step : result.steps) {
        rating.score += weightOf(step.rule);
        harder = harder || !isSimpleRule(step.rule);
        split = split || step.rule == ReasoningRule::Fallunterscheidung;
    }
    rating.level = split ? Difficulty::Schwer : harder ? Difficulty::Mittel : Difficulty::Leicht;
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
