// The Tipp's mistakes: everything wrong with the digits set, each told once, all at once.
#pragma once

#include "engine/reasoning/tipp/tipp_notation.h"

#include <string_view>
#include <vector>

namespace zb::tipp {

struct Mistakes {
    std::vector<ExplanationLine> lines;
    unsigned equations = 0; // the equations the lines speak of
};

// `key`: the solution; `guess`: the player's digits; `notation` writes the board as it shows.
// Empty when every digit set is right.
Mistakes mistakesOf(const Notation& notation, std::string_view key, std::string_view guess);

} // namespace zb::tipp
