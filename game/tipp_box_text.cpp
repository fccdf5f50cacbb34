// The Tipp box's text; see tipp_box_text.h.
#include "game/tipp_box_text.h"

#include "game/player_texts.h"
#include "model/clock_text.h"
#include "model/game_state.h"
#include "model/letters.h"

namespace zb {

TippLine tippLineOf(const ExplanationLine& line, const SymbolOrder& order)
{
    TippLine pieces;
    // The indent is a text piece of its own, eight spaces at depth 2, so the pieces after it stay
    // unchanged.
    if (line.depth > 0)
        pieces.push_back({std::string(static_cast<std::size_t>(line.depth) * 4, ' ')});
    // Text pieces have a negative letter and must not reach the picture lookup, so they get -1
    // directly.
    for (const ExplanationPiece& piece : line.pieces)
        pieces.push_back({piece.text, piece.letter, piece.letter >= 0 ? pictureHolderOf(order, piece.letter) : -1});
    return pieces;
}

TippBoxText tippBoxText(const TippShown& shown, const SymbolOrder& order)
{
    TippBoxText text;
    // A list of its own, so taking off the last line below leaves the caller's Tipp as it was.
    std::vector<ExplanationLine> lines = shown.lines();
    // The last line of a next digit's stage 2 is the digit given.
    if (shown.advice.kind == TippKind::NextDigit && shown.stage == 2 && !lines.empty()) {
        // The line is moved, not copied, so the digit does not appear a second time among the
        // scrolling lines.
        text.digitLine = tippLineOf(lines.back(), order);
        lines.pop_back();
    }
    for (const ExplanationLine& line : lines)
        text.lines.push_back(tippLineOf(line, order));
    text.cost = tippCostText(shown);
    return text;
}

std::string letteredText(const TippLine& line)
{
    std::string text;
    for (const TippPiece& piece : line)
        text += piece.letter >= 0 ? std::string(1, letterOf(piece.letter)) : piece.text;
    return text;
}

std::string tippStageHead(const TippAdvice& advice, int stage)
{
    // The price depends on the advice, not on a press, so a stage already shown still has its
    // price here, unlike in tippCostText.
    const std::string cost = advice.paid() ? minutesText(TippStagePenalty) : std::string("kostet nichts");
    if (advice.kind == TippKind::NextDigit)
        return "Stufe " + std::to_string(stage) + " (" + cost + ")";
    return "Tipp (" + cost + ")";
}

} // namespace zb
