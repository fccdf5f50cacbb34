// The page's view of the game: WebGame and the game's sentences, handed to JavaScript with
// embind. Views come back as plain objects and arrays, so the page needs no C++ types.
#include "web_game.h"

#include "game/penalty_texts.h"
#include "game/player_texts.h"
#include "game/tipp_box_place.h"
#include "model/clock_text.h"
#include "model/game_state.h"
#include "model/letters.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <utility>

using emscripten::val;

namespace zb::web {

namespace {

// Builds one plain JavaScript object from name and value pairs, from which the view functions
// below make their results. Each name becomes a property the page reads by that spelling, so
// renaming one here needs the same change in the page's script.
val objectOf(std::initializer_list<std::pair<const char*, val>> fields)
{
    val object = val::object();
    for (const auto& [name, value] : fields)
        object.set(name, value);
    return object;
}

// Bound below as a method of WebGame: embind passes the object as the first parameter, so the page
// calls board(width, height, showDigits). The result is a copy taken at the call; later moves in
// the game do not reach it, and the page has to ask again.
val boardOf(const WebGame& game, int width, int height, bool showDigits)
{
    const BoardView view = game.board(width, height, showDigits);
    val cells = val::array();
    // JavaScript's push returns the array's new length; call<void> drops it. The cells keep the
    // order of the view.
    for (const BoardCell& cell : view.cells)
        cells.call<void>("push", objectOf({{"x", val(cell.x)}, {"y", val(cell.y)}, {"picture", val(cell.picture)},
                                           {"digit", val(cell.digit)}}));
    return objectOf({{"cells", cells}, {"ruleX1", val(view.ruleX1)}, {"ruleX2", val(view.ruleX2)},
                     {"ruleY", val(view.ruleY)}});
}

// Serves the Tipp's ordinary lines and its digit line alike, so the page can draw both with the
// same code. Each piece carries both text and picture, whichever of them it uses.
val piecesOf(const TippLine& line)
{
    val pieces = val::array();
    for (const TippPiece& piece : line)
        pieces.call<void>("push", objectOf({{"text", val(piece.text)}, {"picture", val(piece.picture)}}));
    return pieces;
}

val boxOf(const PixelBox& box)
{
    return objectOf({{"x", val(box.x)}, {"y", val(box.y)}, {"width", val(box.width)}, {"height", val(box.height)}});
}

// The inverse of boxOf. The braces fill PixelBox by position, so the four reads must stay in the
// order x, y, width, height.
PixelBox pixelBoxOf(const val& box)
{
    return {box["x"].as<int>(), box["y"].as<int>(), box["width"].as<int>(), box["height"].as<int>()};
}

// The flag comes first here, before width and height, while boardOf takes it last; a caller that
// mixes them up gets converted values rather than a clear error. The game is not const, unlike in
// boardOf and listingOf.
val tippOf(WebGame& game, bool showDigits, int width, int height)
{
    // Asked once, and text, cost and marks are all taken from this one view, so they belong to the
    // same stage.
    const TippView view = game.tipp(showDigits, width, height);
    val lines = val::array();
    for (const TippLine& line : view.text.lines)
        lines.call<void>("push", piecesOf(line));
    val marks = val::array();
    for (const PixelBox& box : view.marks)
        marks.call<void>("push", boxOf(box));
    return objectOf({{"lines", lines}, {"digitLine", piecesOf(view.text.digitLine)}, {"cost", val(view.text.cost)},
                     {"marks", marks}});
}

// Where the Tipp box stands on the page: the same choice as the window's (game/tipp_box_place.h),
// in CSS pixels of the viewport.
val tippBoxPlaceOf(const val& asked)
{
    TippBoxRequest request;
    request.screen = pixelBoxOf(asked["screen"]);
    request.game = pixelBoxOf(asked["game"]);
    request.selectors = pixelBoxOf(asked["selectors"]);
    // The page's array has no C++ iterator, so its length is read and the boxes are fetched by
    // index; an empty array leaves request.marks empty.
    const int count = asked["marks"]["length"].as<int>();
    for (int k = 0; k < count; ++k)
        request.marks.push_back(pixelBoxOf(asked["marks"][k]));
    request.width = asked["width"].as<int>();
    request.height = asked["height"].as<int>();
    request.fixedHeight = asked["fixedHeight"].as<int>();
    request.minTextHeight = asked["minTextHeight"].as<int>();
    const TippBoxPlace place = placeTippBox(request);
    val answer = boxOf(place.box);
    // The answer is the box's object with a fifth property added, so the page reads x, y, width,
    // height and textHeight side by side.
    answer.set("textHeight", place.textHeight);
    return answer;
}

val listingOf(const WebGame& game)
{
    val lines = val::array();
    for (const std::string& line : game.solverListing())
        lines.call<void>("push", line);
    return lines;
}

} // namespace

// Runs while the module starts up, so the page may use these names only once the module is ready.
// The name in brackets only tells this block from other binding blocks.
EMSCRIPTEN_BINDINGS(zahlenbild)
{
    // An object the page makes with new WebGame(number) lives in the module's memory, and
    // JavaScript's garbage collection does not reliably free it; the page calls delete() on it
    // when done. Entries naming a free function, such as boardOf, convert a view first; the others
    // call the member directly.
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
    // Made a std::string because embind turns that type into a JavaScript string.
    emscripten::constant("rulesTitle", std::string(RulesTitle));
    emscripten::function("rulesText", &rulesText);
    emscripten::function("congratulationText", &congratulationText);
    emscripten::function("newPuzzleTip", &newPuzzleTip);
    emscripten::function("hintTip", &hintTip);
    emscripten::function("catalogueNumberTip", &catalogueNumberTip);
    emscripten::function("digitSelectorTip", &digitSelectorTip);
    emscripten::function("clockTip", &clockTip);
    emscripten::function("tippBoxPlace", &tippBoxPlaceOf);
    // What the on-screen help costs, beside its button: "2 Minuten", "1 Minute je Stufe".
    emscripten::function("hintCost", +[] { return minutesText(HintPenalty); });
    // The plus turns the lambda, which captures nothing, into a plain function pointer, the form
    // emscripten::function takes.
    emscripten::function("solverCost", +[] { return minutesText(SolverPenalty); });
    emscripten::function("tippStageCost", &tippStageCost);
}

} // namespace zb::web
