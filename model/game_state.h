// The state every window handler shares. The clock runs on a monotonic time line, so the
// elapsed time stays right across midnight and clock changes.
#pragma once

#include "board.h"
#include "column_widths.h"
#include "keys.h"

#include <chrono>
#include <string>

namespace zb {

using GameClock = std::chrono::steady_clock;

inline constexpr std::chrono::minutes HintPenalty{2};
inline constexpr std::chrono::minutes SolverPenalty{10};

struct GameState {
    Board board;
    ColumnWidths columnWidths;
    SymbolOrder symbolOrder{};
    std::string solutionKey;
    // Penalties move the start back, so they show as elapsed time.
    GameClock::time_point startTime{};
    bool loadingGuard = false;
    bool solverIdle = true;
    // Counts the puzzles put on the board. A solver run remembers the count at its start and
    // writes nothing once a newer puzzle has come, so the new puzzle's listing and key stay
    // its own.
    unsigned puzzleChanges = 0;
};

} // namespace zb
