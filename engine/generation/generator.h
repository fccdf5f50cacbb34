// The random puzzle generator: nine numbers and six operators for which all six equations
// hold by construction, written as words of letters, with the key the construction knows.
// It depends only on the random source, so tests can script every draw.
#pragma once

#include "model/board.h"
#include "model/random_source.h"

#include <string>

namespace zb {

struct GeneratedPuzzle {
    CellTexts cells; // record order
    std::string key;
};

// One construction: the family (additive with chance 0.4, else mixed), the mixed family's
// attempts with their retry loops and draw counter, the three transformations, letters and
// key. No check for further solutions.
GeneratedPuzzle constructPuzzle(RandomSource& random);

// Constructs puzzles, each from the choice of family on, until one has exactly one solution.
GeneratedPuzzle generatePuzzle(RandomSource& random);


} // namespace zb
