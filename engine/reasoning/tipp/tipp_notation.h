// How the Tipp writes the board: each letter as the board shows it, the digit set when
// "Ziffern zeigen" is ticked, otherwise its picture; the operators as the board draws them.
#pragma once

#include "engine/reasoning/explanation_pieces.h"
#include "model/puzzle_file.h"

#include <array>
#include <string_view>
#include <vector>

namespace zb::tipp {

struct Notation {
    const ReasoningPuzzle& puzzle;
    Candidates shown{}; // a single digit for each letter the board shows as a digit
    bool digitsShown = false;

    // `digits`: the digit per letter (-1 none) the board shows when `digitsShown`.
    Notation(const ReasoningPuzzle& puzzle, const std::array<int, 10>& digits, bool digitsShown);

    // The same board showing only `digits` (when it shows digits at all).
    Notation showing(const std::array<int, 10>& digits) const { return Notation(puzzle, digits, digitsShown); }

    // "☀☺ · 4 = ♥☺"
    void equation(explanation::LineBuilder& line, int equation) const;
    // "☀", or "7" when the board shows the letter's digit.
    void letter(explanation::LineBuilder& line, int letter) const;
};

// What stands before item k of a list of n: "", ", " or " und " before the last.
const char* listSeparator(std::size_t k, std::size_t n);
// "☀", "☀ und ★", "☀, ★ und ♥": always the pictures, since they name whose digit is meant.
explanation::LineBuilder& appendLetterList(explanation::LineBuilder& line, const std::vector<int>& letters);

// The digits of a key, -1 for ':'.
std::array<int, 10> digitsOf(std::string_view key);

} // namespace zb::tipp
