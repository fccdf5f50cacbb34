// How hard a puzzle is: the lowest level whose deductions solve it without a case split.
//
//   leicht    one equation at a time: Vergeben, Nur hier, Einerstelle, Längen, Größen
//   mittel    also written column arithmetic (Spalten) and Paar
//   schwer    also equations combined (Einsetzen)
//   knifflig  a case split is needed
//
// The rules are tried simplest first and take away only digits no solution has, so what the
// rules of a level leave does not depend on their order: the path uses a rule of a higher level
// only where those of the lower levels are at a standstill, and the highest level on the path
// is the puzzle's level.
//
// The number orders puzzles within a level by the work their path asks for: every step counts,
// a rule of leicht 1, of mittel 3, Einsetzen 5, a case split 10 and each of its branches 2; size
// steps merged into one count each. The path is deterministic, so the same puzzle always gets
// the same rating. Only a puzzle with exactly one solution is rated.
#pragma once

#include "engine/reasoning/reasoning_solver.h"

#include <optional>
#include <string>
#include <string_view>

namespace zb {

// enum class Difficulty { Leicht, Mittel, Schwer, Knifflig } stands in reasoning_rules.h, with
// the level of each rule.

struct DifficultyRating {
    ReasoningOutcome outcome = ReasoningOutcome::Unreadable;
    Difficulty level = Difficulty::Leicht; // meaningful for a unique solution only
    int score = 0;
    std::string key; // the solution, when it is unique

    bool rated() const { return outcome == ReasoningOutcome::Unique; }
};

DifficultyRating rateReasoning(const ReasoningResult& result);
DifficultyRating ratePuzzle(const CellTexts& cells);

// "leicht", "mittel", "schwer", "knifflig"
const char* difficultyName(Difficulty level);
// The level of a name in any letter case ("Schwer", "KNIFFLIG"); nothing for any other word.
std::optional<Difficulty> difficultyNamed(std::string_view name);

// "leicht (14)"; for a puzzle that is not rated, why: "nicht bewertet, mehrere Lösungen".
std::string ratingText(const DifficultyRating& rating);

} // namespace zb
