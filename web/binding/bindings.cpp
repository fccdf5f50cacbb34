// The page's view of the game: WebGame and the game's sentences, handed to JavaScript with
// embind. Views come back as plain objects and arrays, so the page needs no C++ types.
#include "web_game.h"

#include "game/player_texts.h"
#include "model/letters.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <utility>

using emscripten::val;

namespace zb::web {

namespace {

val objectOf(std::initializer_list<std::pair<const char*, val>> fields)
{
    val object = val::object();
    for (const auto& [name, value] : fields)
        object.set(name, value);
    return object;
}

val boardOf(const WebGame& game, int width, int height, bool showDigits)
{
    const BoardView view = game.board(width, height, showDigits);
    val cells = val::array();
    for (const BoardCell& cell : view.cells)
        cells.call<void>("push", objectOf({{"x", val(cell.x)}, {"y", val(cell.y)}, {"picture", val(cell.picture)},
                                           {"digit", val(cell.digit)}}));
    return objectOf({{"cells", cells}, {"ruleX1", val(view.ruleX1)}, {"ruleX2", val(view.ruleX2)},
                     {"ruleY", val(view.ruleY)}});
}

val tippOf(WebGame& game, bool showDigits, int width, int height)
{
    const TippView view = game.tipp(showDigits, width, height);
    val lines = val::array();
    for (const std::vector<TippPiece>& line : view.lines) {
        val pieces = val::array();
        for (const TippPiece& piece : line)
            pieces.call<void>("push", objectOf({{"text", val(piece.text)}, {"picture", val(piece.picture)}}));
        lines.call<void>("push", pieces);
    }
    val marks = val::array();
    for (const PixelBox& box : view.marks)
        marks.call<void>("push", objectOf({{"x", val(box.x)}, {"y", val(box.y)}, {"width", val(box.width)},
                                           {"height", val(box.height)}}));
    return objectOf({{"lines", lines}, {"cost", val(view.cost)}, {"marks", marks}});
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
        .function("clockMilliseconds", &WebGame::clockMilliseconds)
        .function("resumeClock", &WebGame::resumeClock)
        .function("selectorLetter", &WebGame::selectorLetter)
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
