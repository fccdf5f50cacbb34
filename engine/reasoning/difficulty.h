// How hard a puzzle is, by what its reasoning path needs:
//
//   leicht  the simple rules alone (Vergeben, Nur hier, Einerstelle, Längen, Größen)
//   mittel  also Paar or Spalten, but no case split
//   schwer  at least one case split
//
// and a number that orders puzzles within a level: every step of the path counts, a simple
// rule 1, Paar and Spalten 3, a case split 10 and each of its branches 2. The path is
// deterministic, so the same puzzle always gets the same rating. Only a puzzle with exactly one
// solution is rated.
#pragma once

#include "engine/reasoning/reasoning_solver.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zb {

enum class Difficulty { Leicht, Mittel, Schwer, Knifflig };
inline constexpr std::array<Difficulty, 4> AllDifficulties = {Difficulty::Leicht, Difficulty::Mittel, Difficulty::Schwer,
                                                              Difficulty::Knifflig};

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
