// The rating of a reasoning path; see difficulty.h.
#include "engine/reasoning/difficulty.h"

#include "engine/reasoning/person_path.h"
#include "engine/search/listing_run.h"

#include <algorithm>

namespace zb {

LevelRating ratePuzzle(const CellTexts& cells)
{
    // The exhaustive solver says how many solutions there are; only a puzzle with exactly one
    // has a path to rate.
    LevelRating rating;
    // Cells that cannot be read as a puzzle keep the default outcome, Unreadable.
    if (!reasoningPuzzleOf(cells))
        return rating;
    // Two keys are enough to tell none, one and several apart, so the limit is 2.
    const std::vector<std::string> keys = solutionKeys(cells, 2);
    if (keys.size() == 1)
        return rateUniquePuzzle(cells, keys.front());
    rating.outcome = keys.empty() ? ReasoningOutcome::None : ReasoningOutcome::Several;
    return rating;
}

// Uniqueness is taken on the caller's word: the outcome becomes Unique as soon as the cells are
// readable, and level and score come from the path worked out with the given key.
LevelRating rateUniquePuzzle(const CellTexts& cells, const std::string& key)
{
    LevelRating rating;
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return rating;
    rating.outcome = ReasoningOutcome::Unique;
    rating.key = key;
    const PersonPath path = personPathRating(*puzzle, key);
    rating.level = path.level;
    rating.score = path.score;
    return rating;
}

std::string ratingText(const LevelRating& rating)
{
    switch (rating.outcome) {
    case ReasoningOutcome::Unique: return std::string(levelName(rating.level)) + " (" + std::to_string(rating.score) + ")";
    case ReasoningOutcome::Several: return "nicht bewertet, mehrere L\xC3\xB6sungen";
    case ReasoningOutcome::None: return "nicht bewertet, keine L\xC3\xB6sung";
    // Unreadable leaves the switch for the return below, which also gives the function a result
    // after the last case.
    case ReasoningOutcome::Unreadable: break;
    }
    return "nicht bewertet, nicht lesbar";
}

std::string levelWords(const LevelRating& rating, bool withScore)
{
    // Without a rating the level still holds its default, Leicht, so the reason is written instead
    // and withScore has no effect.
    if (!rating.rated())
        return "Stufe: " + ratingText(rating);
    return withScore ? "Stufe " + ratingText(rating) : std::string("Stufe ") + levelName(rating.level);
}

} // namespace zb
