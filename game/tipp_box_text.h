// The pieces of the Tipp box's text, made once for the window and the page: the lines that
// may scroll, the digit given ("Stelle ☆ auf 2."), which stays in view beside OK, and what the
// press cost. Each piece is text or a letter, drawn as the puzzle's picture for it.
#pragma once

#include "game/game.h"
#include "model/keys.h"

#include <string>
#include <vector>

namespace zb {

struct TippPiece {
    std::string text;
    int letter = -1;  // 0 ... 9, or -1 for text
    int picture = -1; // the picture (holder) the letter is drawn as, -1 for text
};
using TippLine = std::vector<TippPiece>;

struct TippBoxText {
    std::vector<TippLine> lines; // may scroll
    TippLine digitLine;          // the digit given at stage 2; empty otherwise
    std::string cost;            // "Dieser Tipp kostet 1 Minute. …"
};

// A line inside a tried digit begins with four spaces for each level.
TippLine tippLineOf(const ExplanationLine& line, const SymbolOrder& order);
TippBoxText tippBoxText(const TippShown& shown, const SymbolOrder& order);
// The line with its letters written A ... J.
std::string letteredText(const TippLine& line);

// The head of a stage where stages are written out (zahlenbild-cli tipp): "Stufe 1 (1 Minute)",
// "Tipp (kostet nichts)" for a Tipp of one stage.
std::string tippStageHead(const TippAdvice& advice, int stage);

} // namespace zb
