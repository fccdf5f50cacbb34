// The hint's choice: which letter "Hilfe geben" reveals, from the solution key, the player's
// guess and a random source. The game (game.h) names the selector the choice sets.
//
// A letter qualifies when it occurs in the puzzle and its selector holds a wrong digit or
// none. Positions below 10 are drawn until one qualifies, so each qualifying letter is
// equally likely. When none qualifies although the keys differ, only digits on symbols of
// absent letters are in the way: one of those, drawn below their count, goes back to unset.
#pragma once

#include "random_source.h"

#include <string_view>

namespace zb {

struct HintChoice {
    enum class Kind { Nothing, Reveal, Unset };
    Kind kind = Kind::Nothing;
    int letter = -1; // 0 ... 9 unless Nothing
    int value = -1;  // the selector's new value: the digit (Reveal) or UnsetDigit (Unset)
};

// Draws nothing when the guess already is the solution.
HintChoice chooseHint(std::string_view solution, std::string_view guess, RandomSource& random);

} // namespace zb
