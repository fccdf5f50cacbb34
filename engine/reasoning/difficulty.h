// How hard a puzzle is: the hardest step of the person's path (person_path.h), where each
// digit is found with the simplest support the rules give:
//
//   leicht    every digit from one equation at a time
//   mittel    written column arithmetic with carries
//   schwer    two equations combined into one
//   knifflig  a digit must be tried
//
// The score orders puzzles within a level by the work the path asks for: the weights of its
// steps from the table of rules (path_rules.h). The path is deterministic, so the same puzzle
// always gets the same rating. Only a puzzle with exactly one solution is rated.
#pragma once

#include "engine/reasoning/person_path.h"
#include "model/board.h"

#include <string>

namespace zb {

struct LevelRating {
    ReasoningOutcome outcome = ReasoningOutcome::Unreadable;
    Level level = Level::Leicht; // meaningful for a unique solution only
    int score = 0;
    std::string key; // the solution, when it is unique

    bool rated() const { return outcome == ReasoningOutcome::Unique; }
};

LevelRating ratePuzzle(const CellTexts& cells);
// A puzzle known to have exactly one solution, `key` (the generator checks that): no search
// for further solutions.
LevelRating rateUniquePuzzle(const CellTexts& cells, const std::string& key);

// "leicht (14)"; for a puzzle that is not rated, why: "nicht bewertet, mehrere Lösungen".
std::string ratingText(const LevelRating& rating);

// The level's words wherever a puzzle's level is shown (the game's tooltip, the worksheet, `check`):
// "Stufe leicht", with the score "Stufe leicht (14)"; for a puzzle that is not rated, why:
// "Stufe: nicht bewertet, mehrere Lösungen".
std::string levelWords(const LevelRating& rating, bool withScore);

} // namespace zb
