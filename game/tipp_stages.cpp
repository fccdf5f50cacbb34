// The Tipp's stages; see tipp_stages.h.
#include "game/tipp_stages.h"

namespace zb {

TippStages::Step TippStages::press(const std::string& board, const TippAdvice& advice)
{
    if (board != board_) {
        board_ = board;
        shown_ = 0;
    }
    const bool further = shown_ < advice.stages();
    if (further)
        ++shown_;
    return {shown_, further && advice.paid()};
}

} // namespace zb
