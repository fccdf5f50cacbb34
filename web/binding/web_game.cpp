// The web page's game; see web_game.h.
#include "web_game.h"

#include "catalogue_text.h"
#include "puzzle_address.h"
#include "web_solver_host.h"

#include "engine/search/listing_run.h"
#include "game/player_texts.h"
#include "model/catalogue.h"
#include "model/clock_text.h"
#include "model/letters.h"

#include <chrono>
#include <string_view>

namespace zb::web {

namespace {

// Splits the embedded text on the first call only and hands out the same object afterwards, so the
// reference stays valid between calls. Blank lines inside the text are kept as empty entries, but
// a final newline adds none: "a\nb\n" gives two lines, "a" and "b".
const VectorCatalogueLines& catalogue()
{
    static const VectorCatalogueLines lines = [] {
        std::vector<std::string> split;
        std::string_view text = catalogueText();
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            split.emplace_back(text.substr(0, end));
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        }
        return VectorCatalogueLines(std::move(split));
    }();
    return lines;
}

} // namespace

WebGame::WebGame(double wallMilliseconds)
    : game_(random_)
{
    // The array starts as zeros, and 0 is a digit a player can choose. Filling it first means the
    // reset inside loadCatalogue finds nothing to change and raises no congratulation.
    selectors_.fill(UnsetDigit);
    // Both clocks, so two pages opened at once shuffle differently.
    const auto wall = static_cast<std::uint64_t>(wallMilliseconds);
    const auto monotonic = static_cast<std::uint64_t>(game_.now().time_since_epoch().count());
    // Seeding has to come before loadCatalogue, which already takes a new order of pictures.
    random_.seed(wall ^ (monotonic << 1));
    const Checked<int> count = zb::catalogueCount(catalogue());
    catalogueCount_ = count.ok() ? count.value : 0;
    game_.startClockNow();
    loadCatalogue(1);
}

bool WebGame::loadCatalogue(int number)
{
    // The record is looked up before anything is touched, so a bad number leaves the current
    // puzzle as it was.
    const Checked<CatalogueRecord> record = catalogueRecord(catalogue(), number);
    if (!record.ok())
        return false;
    catalogueNumber_ = number;
    game_.startCatalogueLoad();
    listing_.clear();
    // Reset here, before the new key is handed over below; the second reset, in takeCells, then
    // finds every selector unset and does nothing.
    resetSelectors();
    cells_ = record.value.cells;
    // The clock runs on from the old start.
    game_.finishCatalogueLoad(record.value.key);
    generated_ = false;
    level_.reset();
    takeCells(cells_);
    return true;
}

void WebGame::newPuzzle()
{
    const GeneratedPuzzle puzzle = game_.newPuzzle();
    listing_.clear();
    cells_ = puzzle.cells;
    generated_ = true;
    // With no level stored, address() names this puzzle by its seed alone.
    level_.reset();
    takeCells(cells_);
}

std::string WebGame::openAddress(const std::string& fragment)
{
    const PuzzleAddress address = readPuzzleAddress(fragment);
    if (!address.error.empty())
        return address.error;
    // A catalogue number takes precedence over a seed. A fragment with neither, and no error,
    // returns an empty message and keeps the board.
    if (address.catalogueNumber) {
        if (!loadCatalogue(*address.catalogueNumber))
            return "Im Link ist „" + catalogueAddress(*address.catalogueNumber) + "“ kein Beispiel; es gibt die Beispiele 1 bis " +
                   std::to_string(catalogueCount_) + ".";
        return {};
    }
    if (!address.seed)
        return {};
    const std::optional<GeneratedPuzzle> puzzle = game_.newPuzzleFromSeed(*address.seed, address.level);
    if (!puzzle)
        return "Zum Startwert " + std::to_string(*address.seed) + " fand sich keine Aufgabe dieser Stufe.";
    listing_.clear();
    cells_ = puzzle->cells;
    generated_ = true;
    // The requested level is kept so that address() can give back the same link, level included.
    level_ = address.level;
    takeCells(cells_);
    return {};
}

std::string WebGame::address() const
{
    // catalogueNumber_ keeps the last example loaded even while a generated puzzle is on the
    // board, so generated_ has to decide.
    return generated_ ? seedAddress(game_.puzzleSeed(), level_) : catalogueAddress(catalogueNumber_);
}

// The transfer of the cells onto the board: the selectors are reset while the old board is
// still in place, then the board and a new order of pictures are taken.
void WebGame::takeCells(const CellTexts& cells)
{
    resetSelectors();
    game_.takeBoard(cells);
    levelTip_ = puzzleLevelTip(cells);
}

// Goes through setSelector one selector at a time, so partly cleared guesses are checked too: with
// 1 and 3 set, the first guess checked still holds 3, the second holds neither.
void WebGame::resetSelectors()
{
    for (int number = 1; number <= LetterCount; ++number)
        setSelector(number, UnsetDigit);
}

int WebGame::selectorValue(int number) const
{
    // Selectors count from 1, the array from 0; a number out of range reads as unset.
    return number >= 1 && number <= LetterCount ? selectors_[static_cast<std::size_t>(number - 1)] : UnsetDigit;
}

void WebGame::setSelector(int number, int value)
{
    if (number < 1 || number > LetterCount || value < 0 || value > UnsetDigit)
        return;
    int& selector = selectors_[static_cast<std::size_t>(number - 1)];
    if (selector == value)
        return;
    selector = value;
    // The flag is only ever raised here, so a later change that solves nothing cannot lose a
    // congratulation the page has not yet collected.
    if (game_.congratulates(guess()))
        congratulation_ = true;
}

void WebGame::hint()
{
    // Going through setSelector lets a hint that completes the puzzle congratulate as well.
    if (const std::optional<HintEffect> effect = game_.hint(guess()))
        setSelector(effect->selector, effect->value);
}

std::string WebGame::clockText() const
{
    return zb::clockText(std::chrono::duration_cast<std::chrono::nanoseconds>(game_.clockElapsed()));
}

double WebGame::clockMilliseconds() const
{
    return std::chrono::duration<double, std::milli>(game_.clockElapsed()).count();
}

void WebGame::resumeClock(double milliseconds)
{
    // Up to a year: beyond that the clock's arithmetic would not stay exact.
    if (!(milliseconds >= 0 && milliseconds <= 365.0 * 24 * 3600 * 1000))
        return;
    game_.resumeClock(std::chrono::duration_cast<GameClock::duration>(std::chrono::duration<double, std::milli>(milliseconds)));
}

std::string WebGame::selectorLetter(int number) const
{
    // Searches for the letter whose selector is `number`, the reverse of selectorNumberOf; index 0
    // gives "A", 9 gives "J".
    for (int letter = 0; letter < LetterCount; ++letter)
        if (selectorNumberOf(game_.symbolOrder(), letter) == number)
            return std::string(1, static_cast<char>('A' + letter));
    return {};
}

bool WebGame::takeCongratulation()
{
    const bool pending = congratulation_;
    congratulation_ = false;
    return pending;
}

std::string WebGame::guess() const
{
    return game_.guessOf(selectors_);
}

BoardView WebGame::board(int width, int height, bool showDigits) const
{
    const BoardLayout layout = layoutBoard(game_.board(), game_.state().columnWidths, width, height);
    const SymbolOrder& order = game_.symbolOrder();
    BoardView view;
    view.ruleX1 = layout.ruleX1;
    view.ruleX2 = layout.ruleX2;
    view.ruleY = layout.ruleY;
    for (const BoardItem& item : layout.items) {
        // Each item starts as a picture and becomes a digit only if it is a letter and shownDigit
        // gives 0 or more. A letter whose shown digit is 7 ends with picture -1 and digit 7.
        BoardCell cell{item.x, item.y, pictureHolderFor(item.character, order), -1};
        const int letter = letterIndexOf(item.character);
        if (letter >= 0) {
            const int digit = shownDigit(selectorValue(selectorNumberOf(order, letter)), showDigits);
            if (digit >= 0)
                cell = {item.x, item.y, -1, digit};
        }
        view.cells.push_back(cell);
    }
    return view;
}

TippView WebGame::tipp(bool showDigits, int width, int height)
{
    const TippShown shown = game_.tipp(guess(), showDigits);
    TippView view{tippBoxText(shown, game_.symbolOrder()), {}};
    const BoardLayout layout = layoutBoard(game_.board(), game_.state().columnWidths, width, height);
    // Bit e of the mask stands for equation e: a value of 5 (binary 101) marks equations 0 and 2.
    for (int e = 0; e < 6; ++e)
        if (shown.advice.equations & (1u << e))
            view.marks.push_back(equationBox(layout, e));
    return view;
}

void WebGame::solve()
{
    // Enter while a run is active stops it; a page's run never yields to the page, so none is.
    if (game_.stopSolverRun())
        return;
    // The host holds references to cells_, listing_ and endMark_, so the solver's output lands
    // directly in this object. It also carries the run just started, which goes with any key it
    // passes to the game, so the run is ended only after the search returns.
    WebSolverHost host(game_, game_.startSolverRun(), cells_, listing_, endMark_);
    ListAllSolutions(host);
    game_.endSolverRun();
}

} // namespace zb::web
