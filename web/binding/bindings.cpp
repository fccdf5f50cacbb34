// The page's view of the game: WebGame and the game's sentences, handed to JavaScript with
// embind. Views come back as plain objects and arrays, so the page needs no C++ types.
#include "web_game.h"

#include "game/player_texts.h"
#include "model/letters.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

using emscripten::val;

namespace zb::web {

namespace {

val boardOf(const WebGame& game, int width, int height, bool showDigits)
{
    const BoardView view = game.board(width, height, showDigits);
    val cells = val::array();
    for (const BoardCell& cell : view.cells) {
        val item = val::object();
        item.set("x", cell.x);
        item.set("y", cell.y);
        item.set("picture", cell.picture);
        item.set("digit", cell.digit);
        cells.call<void>("push", item);
    }
    val board = val::object();
    board.set("cells", cells);
    board.set("ruleX1", view.ruleX1);
    board.set("ruleX2", view.ruleX2);
    board.set("ruleY", view.ruleY);
    return board;
}

val tippOf(WebGame& game, bool showDigits, int width, int height)
{
    const TippView view = game.tipp(showDigits, width, height);
    val lines = val::array();
    for (const std::vector<TippPiece>& line : view.lines) {
        val pieces = val::array();
        for (const TippPiece& piece : line) {
            val item = val::object();
            item.set("text", piece.text);
            item.set("picture", piece.picture);
            pieces.call<void>("push", item);
        }
        lines.call<void>("push", pieces);
    }
    val marks = val::array();
    for (const PixelBox& box : view.marks) {
        val mark = val::object();
        mark.set("x", box.x);
        mark.set("y", box.y);
        mark.set("width", box.width);
        mark.set("height", box.height);
        marks.call<void>("push", mark);
    }
    val tipp = val::object();
    tipp.set("lines", lines);
    tipp.set("cost", view.cost);
    tipp.set("marks", marks);
    return tipp;
}

val listingOf(const WebGame& game)
{
    val lines = val::array();
    for (const std::string& line : game.solverListing())
        lines.call<void>("push", line);
    return lines;
}

} // namespace

EMSCRIPTEN_BINDINGS(zahlenbild)
{
    emscripten::class_<WebGame>("WebGame")
        .constructor<double>()
        .function("catalogueCount", &WebGame::catalogueCount)
        .function("catalogueNumber", &WebGame::catalogueNumber)
        .function("loadCatalogue", &WebGame::loadCatalogue)
        .function("newPuzzle", &WebGame::newPuzzle)
        .function("openAddress", &WebGame::openAddress)
        .function("address", &WebGame::address)
        .function("selectorValue", &WebGame::selectorValue)
        .function("setSelector", &WebGame::setSelector)
        .function("hint", &WebGame::hint)
        .function("takeCongratulation", &WebGame::takeCongratulation)
        .function("clockText", &WebGame::clockText)
        .function("clockRunning", &WebGame::clockRunning)
        .function("board", &boardOf)
        .function("levelTip", &WebGame::levelTip)
        .function("tipp", &tippOf)
        .function("solve", &WebGame::solve)
        .function("solverListing", &listingOf)
        .function("solverEndMark", &WebGame::solverEndMark);

    emscripten::constant("unsetDigit", UnsetDigit);
    emscripten::constant("rulesTitle", std::string(RulesTitle));
    emscripten::function("rulesText", &rulesText);
    emscripten::function("congratulationText", &congratulationText);
    emscripten::function("newPuzzleTip", &newPuzzleTip);
    emscripten::function("hintTip", &hintTip);
    emscripten::function("catalogueNumberTip", &catalogueNumberTip);
    emscripten::function("digitSelectorTip", &digitSelectorTip);
    emscripten::function("clockTip", &clockTip);
}

} // namespace zb::web
