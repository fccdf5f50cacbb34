// Which stage of a Tipp an F2 shows, and whether it is paid: the first F2 on a board shows
// stage 1, the next one on the same board stage 2 (for a next digit), and every further one
// repeats what was shown for nothing. Every board of this puzzle whose stage was shown is
// remembered, so going back to an earlier board costs nothing again; another puzzle (its cells
// or its key) starts afresh.
#pragma once

#include "engine/reasoning/tipp/tipp.h"

#include <map>
#include <string>

namespace zb {

class TippStages {
public:
    struct Step {
        int stage = 1;
        bool paid = false;
    };

    // `puzzle` identifies the puzzle (its cells and key), `board` the player's digits on it.
    Step press(const std::string& puzzle, const std::string& board, const TippAdvice& advice);

private:
    std::string puzzle_;
    std::map<std::string, int> shown_; // the stage shown last on each board of puzzle_
};

} // namespace zb
