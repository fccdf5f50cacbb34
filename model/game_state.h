// The game's state, held by the Game (game.h): the puzzle on the board, its solution and the
// start of the clock. The clock runs on a monotonic time line, so the elapsed time stays right
// across midnight and clock changes.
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
// Each of a Tipp's two stages (F2) costs half a hint: both together cost what a hint costs.
inline constexpr std::chrono::minutes TippStagePenalty = HintPenalty / 2;

struct GameState {
    Board board;
    ColumnWidths columnWidths;
    SymbolOrder symbolOrder{};
    std::string solutionKey;
    // Penalties move the start back, so they show as elapsed time.
    GameClock::time_point startTime{};
};

} // namespace zb
