// What the Tipp's first stage points at, read from the person's path's own record of the
// placement it gives: the one step whose thought helps most and the equations it looks at.
#pragma once

#include "engine/reasoning/person_path.h"

namespace zb::tipp {

struct Pointer {
    const PathLine* step = nullptr; // the hardest step, the later one among equals; none for a tried digit
    unsigned equations = 0;         // bit e: equation e is marked; at most two
};

inline constexpr int MostMarkedEquations = 2;

Pointer pointerOf(const PathPlacement& placement);

} // namespace zb::tipp
