// The game behind the web page: the one Game object the window asks too, with what the window
// keeps in its controls (the fifteen cells, the ten selectors, the catalogue number, the hidden
// solver listing). Each member is one thing a player does, in the order the window does it, so
// the page only shows what comes back. Plain C++ that knows nothing of the browser: the
// page's binding (bindings.cpp) wraps it.
#pragma once

#include "engine/reasoning/level.h"
#include "engine/seeded_random.h"
#include "game/game.h"
#include "game/tipp_box_text.h"
#include "model/board.h"
#include "model/board_layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zb::web {

// One character of the board as the page draws it: a picture (holder 0 ... 14) or a digit.
struct BoardCell {
    int x = 0;
    int y = 0;
    int picture = -1; // -1 when a digit stands there
    int digit = -1;   // 0 ... 9, or -1 for a picture
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

struct BoardView {
    std::vector<BoardCell> cells;
    int ruleX1 = 0;
    int ruleX2 = 0;
    int ruleY = 0;
};

// The Tipp box's text as the core makes it for the window too, and the marks.
struct TippView {
    TippBoxText text;
    std::vector<PixelBox> marks; // the equations it speaks of, on a board of the size asked
};

class WebGame {
public:
    // The page opens: the random source is seeded from both clocks (the time of day in
    // milliseconds comes from the page), the clock starts and catalogue puzzle 1 is loaded.
    explicit WebGame(double wallMilliseconds);

    int catalogueCount() const { return catalogueCount_; }
    // The number "Beispiel" shows.
    int catalogueNumber() const { return catalogueNumber_; }
    // "Beispiel" set to `number`: the catalogue puzzle, the clock running on. A number outside
    // 1 ... count changes nothing and gives false.
    bool loadCatalogue(int number);
    // "Neue Aufgabe".
    void newPuzzle();
    // A link's part after '#' ("beispiel=12", "startwert=4711", "startwert=4711&stufe=schwer"):
    // that puzzle on the board, or a German message saying why not, with nothing changed.
    std::string openAddress(const std::string& fragment);
    // The address of the puzzle on the board, in the same form.
    std::string address() const;

    // Selector 1 ... 10: 0 ... 9, or UnsetDigit.
    int selectorValue(int number) const;
    // The player sets a selector. A value outside 0 ... UnsetDigit, or the one already set,
    // changes nothing.
    void setSelector(int number, int value);
    // "Hilfe geben".
    void hint();

    // The clock as its label shows it, "mm:ss"; once stopped, the time it stopped at.
    std::string clockText() const;
    bool clockRunning() const { return game_.clockRunning(); }
    // The time on the clock in milliseconds (where it stopped, once stopped), and the clock set
    // to show `milliseconds` now and count on: a game the page kept, taken up again (a time
    // below 0, above a year or not a number is ignored).
    double clockMilliseconds() const;
    void resumeClock(double milliseconds);
    // The letter ("A" ... "J") whose picture selector 1 ... 10 stands beside on this board, so
    // a game kept by letters comes back with new pictures; "" for another number.
    std::string selectorLetter(int number) const;

    // The board on a surface of width x height, with the chosen digits in place of their
    // pictures when `showDigits`.
    BoardView board(int width, int height, bool showDigits) const;
    // The board's tooltip, "Stufe mittel".
    const std::string& levelTip() const { return levelTip_; }

    // Whether anything done since the last call solved the puzzle and congratulates (a digit
    // set, a hint, even a selector reset by a new board); asking clears it.
    bool takeCongratulation();

    // F2.
    TippView tipp(bool showDigits, int width, int height);

    // Enter: a run of the exhaustive solver over the board, ten minutes on the clock. The
    // listing stays hidden, as in the window; its last solution becomes the key.
    void solve();
    const std::vector<std::string>& solverListing() const { return listing_; }
    const std::string& solverEndMark() const { return endMark_; }

private:
    void takeCells(const CellTexts& cells);
    // Each selector that changes may congratulate, while the old board is in place.
    void resetSelectors();
    std::string guess() const;

    SeededRandom random_;
    Game game_;
    CellTexts cells_{};
    std::array<int, LetterCount> selectors_{};
    int catalogueCount_ = 0;
    int catalogueNumber_ = 1;
    // What the address names: a catalogue number, or a seed with its level.
    bool generated_ = false;
    std::optional<Level> level_;
    std::string levelTip_;
    std::vector<std::string> listing_;
    std::string endMark_ = "-";
    bool congratulation_ = false;
};

} // namespace zb::web
