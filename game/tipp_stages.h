// Which stage of a Tipp an F2 shows, and whether it is paid: the first F2 on a board shows
// stage 1, the next one on the same board stage 2 (for a next digit), and every further one
// repeats what was shown for nothing. Any change of the board (a digit, the puzzle, its key)
// starts afresh.
#pragma once

#include "engine/reasoning/tipp/tipp.h"

#include <string>

namespace zb {

class TippStages {
public:
    struct Step {
        int stage = 1;
        bool paid = false;
    };

    // `board` identifies the board: its cells, its key and the player's digits.
    Step press(const std::string& board, const TippAdvice& advice);

private:
    std::string board_;
    int shown_ = 0; // the stage shown last on board_
};

} // namespace zb
