// The Tipp box's place; see tipp_box_place.h.
#include "game/tipp_box_place.h"

#include <algorithm>

namespace zb {

namespace {

int right(const PixelBox& b)
{
    // The first pixel column past the box, not its last one: x 10 and width 5 give 15.
    return b.x + b.width;
}

int bottom(const PixelBox& b)
{
    return b.y + b.height;
}

// Moved (not shrunk) so it lies on the screen as far as it can.
PixelBox onScreen(PixelBox box, const PixelBox& screen)
{
    // The lower limit is applied last, so a box larger than the screen keeps its left and top
    // edges in view. On a screen from 0 to 800, a box 200 wide at 700 moves to 600, and one 900
    // wide goes to 0, not to -100.
    box.x = std::max(screen.x, std::min(box.x, right(screen) - box.width));
    box.y = std::max(screen.y, std::min(box.y, bottom(screen) - box.height));
    return box;
}

bool coversNone(const PixelBox& box, const std::vector<PixelBox>& marks)
{
    return std::none_of(marks.begin(), marks.end(), [&](const PixelBox& mark) { return boxesOverlap(box, mark); });
}

PixelBox unionOf(const std::vector<PixelBox>& marks)
{
    // Needs at least one mark, since front() of an empty vector is undefined; placeTippBox returns
    // before this call when there are none.
    int left = marks.front().x, top = marks.front().y, r = right(marks.front()), b = bottom(marks.front());
    for (const PixelBox& mark : marks) {
        left = std::min(left, mark.x);
        top = std::min(top, mark.y);
        r = std::max(r, right(mark));
        b = std::max(b, bottom(mark));
    }
    return {left, top, r - left, b - top};
}

TippBoxPlace placed(const PixelBox& box, const TippBoxRequest& request)
{
    // The lines get what the fixed parts leave over, and zero rather than a negative height when
    // the box is lower than those parts.
    return {box, std::max(0, box.height - request.fixedHeight)};
}

} // namespace

bool boxesOverlap(const PixelBox& a, const PixelBox& b)
{
    // Strict comparisons: boxes that only touch do not overlap, so one ending at 10 and one
    // starting at 10 are clear of each other.
    return a.x < right(b) && b.x < right(a) && a.y < bottom(b) && b.y < bottom(a);
}

TippBoxPlace placeTippBox(const TippBoxRequest& request)
{
    const PixelBox& screen = request.screen;
    const int width = std::min(request.width, screen.width);
    const int height = std::min(request.height, screen.height);
    const int x = request.game.x + (request.game.width - width) / 2;
    const int y = request.game.y + (request.game.height - height) / 2;
    const PixelBox centred = onScreen({x, y, width, height}, screen);
    if (request.marks.empty() || coversNone(centred, request.marks))
        return placed(centred, request);

    const PixelBox marked = unionOf(request.marks);
    const int below = bottom(marked) + TippBoxGap, above = marked.y - TippBoxGap;
    // Tried in this order at full size. Places below and above keep the centred x, those at the
    // sides the centred y.
    const PixelBox whole[] = {
        {x, below, width, height},
        {x, above - height, width, height},
        {right(marked) + TippBoxGap, y, width, height},
        {marked.x - TippBoxGap - width, y, width, height},
    };
    for (const PixelBox& candidate : whole) {
        // The test must come after the move, because the move can push the box back over the
        // marks. With a screen 600 high, below at 408 and a box 250 high, the box moves up to 350
        // and covers marks that end at 400.
        const PixelBox box = onScreen(candidate, screen);
        if (coversNone(box, request.marks))
            return placed(box, request);
    }

    // Shortened to the room below or above the marks, the larger first.
    const int roomBelow = bottom(screen) - below, roomAbove = above - screen.y;
    // Capped by the full height, so a box that is small to begin with is not held to more than it
    // needs: height 120, fixed 80 and text 60 give 120, not 140.
    const int least = std::min(height, request.fixedHeight + request.minTextHeight);
    const PixelBox shortened[] = {
        roomBelow >= roomAbove ? PixelBox{x, below, width, std::min(height, roomBelow)}
                               : PixelBox{x, above - std::min(height, roomAbove), width, std::min(height, roomAbove)},
        roomBelow >= roomAbove ? PixelBox{x, above - std::min(height, roomAbove), width, std::min(height, roomAbove)}
                               : PixelBox{x, below, width, std::min(height, roomBelow)},
    };
    // Room can be small or even negative when the marks reach the screen's edge; the height check
    // drops such candidates. With marks from 100 to 400 on a screen 600 high, the room is 192
    // below and 92 above, so a least height of 140 leaves only the place below.
    for (const PixelBox& candidate : shortened) {
        if (candidate.height < least)
            continue;
        const PixelBox box = onScreen(candidate, screen);
        if (coversNone(box, request.marks))
            return placed(box, request);
    }

    // No room clear of the marks: over the selectors, its foot on theirs.
    const PixelBox& selectors = request.selectors;
    // The last resort keeps the full height and is not tested against the marks, so it may cover
    // them.
    return placed(onScreen({selectors.x + (selectors.width - width) / 2, bottom(selectors) - height, width, height}, screen),
                  request);
}

} // namespace zb
