// What the tool says about one puzzle: its six equations written with the digits of a key,
// and the soundness check (letters, equations under the key, leading zeros, solutions).
#pragma once

#include "model/board.h"
#include "model/puzzle_file.h"

#include <string>
#include <vector>

namespace zb::cli {

// The six equations with numbers, rows 0, 2, 3 then columns 0, 2, 3: "32 × 24 = 768".
std::vector<std::string> equationsWithDigits(const CellTexts& cells, const std::string& key);

// The letters in use, in alphabetical order: "ABCDEFG".
std::string letterList(const CellTexts& cells);

// The first word of two or more characters whose first character stands for 0 under the key;
// empty when there is none.
std::string wordWithLeadingZero(const CellTexts& cells, const std::string& key);

struct PuzzleCheck {
    std::string letters;
    std::string key;
    bool hasKey = false;
    bool equationsHold = false;
    std::string leadingZeroWord;
    std::size_t solutionCount = 0;
    std::string firstSolution; // the key of the first solution in listing order
    // A key, all six equations true under it, no leading zero, and exactly one solution,
    // the key itself.
    bool sound() const;
};

PuzzleCheck checkPuzzle(const PuzzleRecord& record);

// "Beispiel 1: Buchstaben ABCDEFG, Gleichungen stimmen, keine führende Null, 1 Lösung, in Ordnung";
// a level ("Stufe leicht (20)") stands after the solutions.
std::string checkLine(const std::string& name, const PuzzleCheck& check, const std::string& level = {});

// What the check line calls faulty, joined by commas: "Gleichungen stimmen nicht",
// "führende Null in 0A", "4 Lösungen", "kein Schlüssel" ...; empty for a sound puzzle.
std::string checkFaults(const PuzzleCheck& check);

// "keine Lösung", "1 Lösung", "3 Lösungen"
std::string solutionCount(std::size_t count);

} // namespace zb::cli
