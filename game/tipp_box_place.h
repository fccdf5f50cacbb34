// Where the Tipp box stands and how large it may be, for the window and the page alike. The box
// is never wider or taller than the screen's available area; its lines scroll inside it, while
// the digit given, the cost and OK stay in view. It stands centred on the game where that covers
// no marked equation; otherwise beside the marks (below, above, right, left), shortened to the
// room there if need be; and only where no such room is left over the selectors.
#pragma once

#include "model/board_layout.h"

#include <vector>

namespace zb {

struct TippBoxRequest {
    PixelBox screen;             // the available area: the window's screen, the page's viewport
    PixelBox game;               // the window, or the page's game: centred on it where it may
    PixelBox selectors;          // where it stands when it cannot keep clear of the marks
    std::vector<PixelBox> marks; // the marked equations, in the same coordinates
    int width = 0;               // the box with every line shown
    int height = 0;
    int fixedHeight = 0;   // what never scrolls: the digit line, the cost, OK and the frame
    int minTextHeight = 0; // the least of the lines worth showing beside the marks
};

struct TippBoxPlace {
    PixelBox box;
    int textHeight = 0; // the height the lines get (they scroll when it is less than theirs)
};

inline constexpr int TippBoxGap = 8;

TippBoxPlace placeTippBox(const TippBoxRequest& request);

bool boxesOverlap(const PixelBox& a, const PixelBox& b);

} // namespace zb
