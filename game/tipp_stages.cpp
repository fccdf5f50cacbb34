// The Tipp's stages; see tipp_stages.h.
#include "game/tipp_stages.h"

namespace zb {

TippStages::Step TippStages::press(const std::string& puzzle, const std::string& board, const TippAdvice& advice)
{
    if (puzzle != puzzle_) {
        puzzle_ = puzzle;
        shown_.clear();
    }
    // A board not seen before is inserted with 0, so its first press shows stage 1; the reference
    // stores the increase.
    int& shown = shown_[board];
    const bool further = shown < advice.stages();
    if (further)
        ++shown;
    return {shown, further && advice.paid()};
}

} // namespace zb
