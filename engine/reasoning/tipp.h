// The Tipp (F2): the one thing a player is told about the digits they have chosen, the first
// that applies:
//
//   1. a picture the puzzle does not use holds a digit: it must stay on "A";
//   2. two pictures hold the same digit;
//   3. an equation whose pictures all have digits does not hold: its numbers and what the left
//      side gives;
//   4. a digit that cannot be right: the line of the solution path that rules it out (a failed
//      branch of a case split names the contradiction it reaches);
//   5. otherwise the next line of the solution path, started from the digits the player has set
//      right, that fixes or narrows a letter not set yet;
//   6. the board is solved (checked first: a solved board is told so and costs nothing).
//
// When the puzzle has no single solution that its key agrees with (a board edited by hand), no
// path can be told and the Tipp says so instead of cases 4 and 5.
//
// The sentence keeps its letters apart, so the window draws each as its picture.
#pragma once

#include "engine/reasoning/trace/explanation.h"
#include "model/board.h"

#include <string_view>
#include <vector>

namespace zb {

enum class TippCase {
    UnusedPicture = 1,
    SameDigit = 2,
    WrongEquation = 3,
    WrongDigit = 4,
    NextStep = 5,
    Solved = 6,
    NoPath = 7, // the puzzle has no path to tell: several solutions, none, or another key
};

struct Tipp {
    TippCase kind = TippCase::NoPath;
    std::vector<ExplanationPiece> pieces; // the sentence
    std::vector<int> letters;             // the letters it names, ascending, each once

    // Two minutes, like a hint, unless the board is solved already.
    bool costs() const { return kind != TippCase::Solved; }
};

// `cells`: the puzzle; `solutionKey`: its key; `guess`: the player's digit per letter as a key
// ('0' ... '9', ':' for none).
Tipp tippFor(const CellTexts& cells, std::string_view solutionKey, std::string_view guess);
// The same for the puzzle on the board.
Tipp tippFor(const Board& board, std::string_view solutionKey, std::string_view guess);

} // namespace zb
