// The Tipp box's figures, one run: along a player who presses only F2 from a blank board over
// the 32 catalogue puzzles and 300 generated ones, every box as the window builds it (offscreen),
// its natural size, and where the core places it on screens of 1024 × 768, 1280 × 1024,
// 1366 × 768 and 1280 × 1024 scaled by 2 (640 × 512): boxes not on the screen, boxes whose lines
// scroll, boxes that cover a marked equation. Then 200 random boards with one to three wrong
// digits: wrong digits left unnamed, and numbers told that the board does not show.
// Run: QT_QPA_PLATFORM=offscreen zahlenbild-tipp-box-figures
#include "engine/generation/generator.h"
#include "game/tipp_box_place.h"
#include "model/board_layout.h"
#include "model/column_widths.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/tipp_player.h"
#include "ui/tipp_box.h"
#include "ui/uzahlo.h"

#include <QApplication>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>

#include <algorithm>
#include <bit>
#include <map>
#include <cstdio>

using namespace zb;

namespace {

// Plays puzzles through with Tipps, builds the real box for each answer and asks the placing code
// where it would go on several screens. The window's geometry is measured once from a real form;
// place() then shifts it to each screen and adds to that screen's counters. A second part skips
// boxes and games: it puts wrong digits on boards drawn from the same puzzles and searches the
// advice's text with named() and numbersFromTheBoard(). Both parts use fixed seeds, so runs of the
// same code can be compared.
struct Screen {
    const char* name;
    int width, height;
    int boxes = 0, offScreen = 0, scrolls = 0, coversMark = 0;
};

// Positions are relative to the window's own top left corner, so one measurement serves every
// screen once the window's corner there is added.
struct Window {
    QPoint board;     // the board's corner in the window
    QSize boardSize;
    QRect selectors;  // the selectors' panel in the window
    QSize size;
};

// Turns the bit mask of equations (bit 0 to bit 5) into rectangles in screen coordinates. The
// layout is computed from the cells and the board's size instead of being read from the form,
// which is never given the puzzle's cells here.
std::vector<PixelBox> marksOf(const CellTexts& cells, unsigned equations, const Window& window, QPoint corner)
{
    const Board board = Board::fromRecord(cells);
    const BoardLayout layout = layoutBoard(board, columnWidthsOf(cells), window.boardSize.width(), window.boardSize.height());
    std::vector<PixelBox> marks;
    for (int e = 0; e < 6; ++e)
        if (equations & (1u << e)) {
            PixelBox box = equationBox(layout, e);
            // Two shifts lead from board to window and from window to screen, and the mark reaches
            // 2 pixels beyond the equation on each side. With x 100, a corner at 68 and the board
            // at 10, the mark starts at 176; a width of 50 becomes 54, so it ends at 230.
            box.x += corner.x() + window.board.x() - 2;
            box.y += corner.y() + window.board.y() - 2;
            box.width += 4;
            box.height += 4;
            marks.push_back(box);
        }
    return marks;
}

// Builds the box once, since its natural size does not depend on the screen, then requests a place
// for it on each screen. The tallest box and its text are kept across calls through the last two
// references.
void place(QWidget& parent, const TippShown& shown, const SymbolOrder& order, const CellTexts& cells,
           const Window& window, std::vector<Screen>& screens, int& tallest, std::string& tallestText)
{
    TippBox box(parent, shown, order, {}, {});
    const QSize natural = box.layout()->sizeHint();
    // The height the lines want without scrolling. It is the yardstick for the fixed part of the
    // box below and for whether a placed box scrolls.
    const int textHeight = box.scrollArea()->widget()->sizeHint().height();
    if (natural.height() > tallest) {
        tallest = natural.height();
        tallestText = box.letteredText().toStdString();
    }
    for (Screen& screen : screens) {
        // The game is taken to stand centred. On a screen smaller than the window the corner is
        // negative: 640 - 887 halved gives -123, so the window then starts left of the screen's
        // edge.
        const QPoint corner((screen.width - window.size.width()) / 2, (screen.height - window.size.height()) / 2);
        TippBoxRequest request;
        request.screen = {0, 0, screen.width, screen.height};
        request.game = {corner.x(), corner.y(), window.size.width(), window.size.height()};
        request.selectors = {corner.x() + window.selectors.x(), corner.y() + window.selectors.y(), window.selectors.width(),
                             window.selectors.height()};
        request.marks = marksOf(cells, shown.advice.equations, window, corner);
        request.width = natural.width();
        request.height = natural.height();
        // What remains without the lines: a natural height of 200 with 140 of text leaves 60 that
        // cannot shrink.
        request.fixedHeight = natural.height() - textHeight;
        // Lines shorter than 66 pixels ask for no more than their own height: 40 stays 40, while
        // 140 may shrink to 66.
        request.minTextHeight = std::min(textHeight, 66);
        const TippBoxPlace placed = placeTippBox(request);
        const PixelBox& b = placed.box;
        ++screen.boxes;
        // A box that ends exactly at the screen's edge still counts as on it.
        screen.offScreen += b.x < 0 || b.y < 0 || b.x + b.width > screen.width || b.y + b.height > screen.height ? 1 : 0;
        screen.scrolls += placed.textHeight < textHeight ? 1 : 0;
        // Counted once per box, even if it overlaps several marks.
        screen.coversMark += std::any_of(request.marks.begin(), request.marks.end(),
                                         [&](const PixelBox& m) { return boxesOverlap(b, m); }) ? 1 : 0;
    }
}

// Whether every number in the lines stands on the board as the guess writes it.
bool numbersFromTheBoard(const std::vector<ExplanationLine>& lines, const CellTexts& cells, const std::string& guess)
{
    // The cells with the guess's digits put in; letters not set yet stay letters. With A = 3 and B
    // unset, the cell AB becomes 3B, so 3 is found on the board but 35 is not.
    std::vector<std::string> words;
    for (std::string word : cells) {
        for (char& c : word)
            if (c >= 'A' && c <= 'J' && guess[static_cast<std::size_t>(c - 'A')] != ':')
                c = guess[static_cast<std::size_t>(c - 'A')];
        words.push_back(word);
    }
    for (const ExplanationLine& line : lines) {
        const std::string text = lineText(line);
        for (std::size_t k = 0; k < text.size();) {
            if (text[k] < '0' || text[k] > '9') {
                ++k;
                continue;
            }
            // Takes the longest run of digits, so that 123 is looked up as one number and not as
            // 1, 2 and 3. A run also passes when it is part of a longer number on the board.
            std::size_t end = k;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9')
                ++end;
            const std::string run = text.substr(k, end - k);
            if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return w.find(run) != std::string::npos; }))
                return false;
            k = end;
        }
    }
    return true;
}

// Whether the lines name letter l's digit d as wrong.
bool named(const std::vector<ExplanationLine>& lines, int l, int d)
{
    // Three wordings are accepted. The first names letter and digit, as in "B = 7 ist falsch"; the
    // other two list letters without their digits, so for them the letter alone decides. The
    // bracket is a set of single characters that lets a list such as "B und D" stand around the
    // letter, and "komm" fits both singular and plural.
    const char letter = static_cast<char>('A' + l);
    const QString own = QStringLiteral("%1 = %2 ist falsch").arg(QChar(letter)).arg(d);
    const QRegularExpression shared(QStringLiteral("falsch ist sie bei [A-J, und]*%1").arg(QChar(letter)));
    const QRegularExpression unused(QStringLiteral("^[A-J, und]*%1[A-J, und]* komm").arg(QChar(letter)));
    for (const ExplanationLine& line : lines) {
        const QString text = QString::fromStdString(lineText(line));
        if (text.contains(own) || text.contains(shared) || text.contains(unused))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Widgets need the application object first, and the form is created before its parts are
    // measured.
    QApplication application(argc, argv);
    Tform10k form;
    form.FormCreate();
    Window window;
    window.size = form.size();
    window.board = form.board()->mapTo(&form, QPoint(0, 0));
    window.boardSize = form.board()->size();
    const QWidget* panel = form.findChild<QWidget*>(QStringLiteral("Panel1"));
    window.selectors = QRect(panel->mapTo(&form, QPoint(0, 0)), panel->size());

    // Cells and solution key of each puzzle, the catalogue's 32 first. The random boards at the
    // end draw from the same list.
    std::vector<std::pair<CellTexts, std::string>> puzzles;
    const VectorCatalogueLines catalogue = test::shippedCatalogue();
    for (int n = 1; n <= 32; ++n) {
        const CatalogueRecord record = catalogueRecord(catalogue, n).value;
        puzzles.emplace_back(record.cells, record.key);
    }
    SeededRandom random(20261218);
    for (int k = 0; k < 300; ++k) {
        const GeneratedPuzzle puzzle = generatePuzzle(random);
        puzzles.emplace_back(puzzle.cells, puzzle.key);
    }

    std::vector<Screen> screens{{"1024 x 768", 1024, 768}, {"1280 x 1024", 1280, 1024}, {"1366 x 768", 1366, 768},
                                {"1280 x 1024 scaled by 2", 640, 512}};
    int tallest = 0, stageOnes = 0, manyMarks = 0, plural = 0;
    std::string tallestText;
    std::map<std::string, int> thoughts; // the thought's first words, counted
    std::vector<int> stageTwoLines;       // the lines of each stage 2 shown: the steps to the digit
    for (const auto& [cells, key] : puzzles) {
        // Each puzzle gets a generator with the same seed and a clock that stands still, so its
        // figures depend neither on the puzzles before it nor on the time the run takes.
        SeededRandom shuffle(1);
        const GameClock::time_point now{};
        Game game(shuffle, [&now] { return now; });
        game.takeBoard(cells);
        game.setSolutionKey(key);
        std::string guess(10, ':');
        // The limit of 40 presses ends a game that never reaches the key.
        for (int press = 0; press < 40 && guess != key; ++press) {
            const TippShown shown = game.tipp(guess, true);
            place(form, shown, game.symbolOrder(), cells, window, screens, tallest, tallestText);
            if (shown.advice.kind == TippKind::NextDigit && shown.stage == 1) {
                ++stageOnes;
                manyMarks += std::popcount(shown.advice.equations) > 2 ? 1 : 0;
                // The increment comes after the comparison, so every such Tipp is counted but just
                // the first is printed as an example.
                if (std::popcount(shown.advice.letters) > 1 && plural++ == 0)
                    std::printf("several digits at once, on %s:\n  %s\n  %s\n", guess.c_str(),
                                lineText(shown.advice.first.front()).c_str(),
                                lineText(shown.advice.second.back()).c_str());
                // Collects the text before the first letter piece and then cuts it at the first
                // digit, so thoughts that differ only in their numbers share one count: "Spalte 3"
                // and "Spalte 5" would both become "Spalte ".
                std::string words; // up to the first letter or number
                for (const ExplanationPiece& piece : shown.advice.first.at(1).pieces) {
                    if (piece.letter >= 0)
                        break;
                    words += piece.text;
                }
                ++thoughts[words.substr(0, words.find_first_of("0123456789"))];
            }
            // Other kinds of advice end the puzzle; their box has already been placed and counted
            // above.
            if (shown.advice.kind != TippKind::NextDigit)
                break;
            // Stage 1 leaves the guess as it is, so the next press asks about the same board; at
            // stage 2 the player sets what the lines tell.
            if (shown.stage == 2) {
                stageTwoLines.push_back(static_cast<int>(shown.advice.second.size()));
                test::setTold(shown.lines(), guess);
            }
        }
    }
    for (const Screen& s : screens)
        std::printf("%-24s %d boxes: %d not on the screen, %d scroll their lines, %d cover a marked equation\n", s.name,
                    s.boxes, s.offScreen, s.scrolls, s.coversMark);
    std::printf("tallest box (lines unscrolled): %d px\n%s\n", tallest, tallestText.c_str());
    if (!stageTwoLines.empty()) {
        std::sort(stageTwoLines.begin(), stageTwoLines.end());
        // The index is the share of the size, rounded down: 0.5 of 7 entries gives index 3, the
        // fourth. The min keeps a share of 1 on the last entry, and the check for an empty list
        // above keeps size() - 1 from wrapping around.
        const auto at = [&](double share) {
            return stageTwoLines[std::min(stageTwoLines.size() - 1, static_cast<std::size_t>(share * static_cast<double>(stageTwoLines.size())))];
        };
        const auto upToEight = std::count_if(stageTwoLines.begin(), stageTwoLines.end(), [](int n) { return n <= 8; });
        std::printf("stage 2: %zu Tipps, lines median %d, 99th percentile %d, most %d; %.1f %% at most 8 lines\n",
                    stageTwoLines.size(), at(0.5), at(0.99), stageTwoLines.back(),
                    100.0 * static_cast<double>(upToEight) / static_cast<double>(stageTwoLines.size()));
    }
    std::printf("stage 1: %d Tipps, %d mark more than two equations, %d give several digits; thoughts:\n", stageOnes,
                manyMarks, plural);
    for (const auto& [words, count] : thoughts)
        std::printf("  %5d  %s…\n", count, words.c_str());

    // 200 random boards: some digits right, one to three wrong.
    SeededRandom draw(4711);
    int unnamed = 0, revealing = 0, leaking = 0, boards = 0;
    int wrongCount[4] = {0, 0, 0, 0};
    // Counts boards that were accepted, not tries, so the shares below always refer to 200.
    while (boards < 200) {
        const auto& [cells, key] = puzzles[static_cast<std::size_t>(draw.below(static_cast<int>(puzzles.size())))];
        std::string guess(10, ':');
        // Letters without a digit in the key stay unset; each of the others gets its right digit
        // with an even chance.
        for (int l = 0; l < 10; ++l)
            if (key[static_cast<std::size_t>(l)] != ':' && draw.below(2) == 0)
                guess[static_cast<std::size_t>(l)] = key[static_cast<std::size_t>(l)];
        const int wrong = 1 + draw.below(3);
        std::vector<int> wrongLetters;
        // The letters are distinct and may replace a right digit set above. If the drawn digit
        // happens to be the right one, letter and digit are both drawn again. A letter whose key
        // is ':' takes any digit, as '0' + d ends at '9'.
        while (static_cast<int>(wrongLetters.size()) < wrong) {
            const int l = draw.below(10);
            if (std::find(wrongLetters.begin(), wrongLetters.end(), l) != wrongLetters.end())
                continue;
            int d = draw.below(10);
            if (key[static_cast<std::size_t>(l)] == '0' + d)
                continue;
            guess[static_cast<std::size_t>(l)] = static_cast<char>('0' + d);
            wrongLetters.push_back(l);
        }
        // Asked directly, without a Game, so no earlier Tipp or stage plays a part. Boards
        // answered with another kind of advice are dropped before anything is counted.
        const TippAdvice advice = tippFor(cells, key, guess, true);
        if (advice.kind != TippKind::Mistakes)
            continue;
        ++boards;
        ++wrongCount[wrong];
        for (const int l : wrongLetters)
            if (!named(advice.first, l, guess[static_cast<std::size_t>(l)] - '0')) {
                ++unnamed;
                std::printf("unnamed %c on %s:\n", 'A' + l, guess.c_str());
                for (const ExplanationLine& line : advice.first)
                    std::printf("  %s\n", lineText(line).c_str());
                // One missed letter is enough: unnamed counts boards, not letters.
                break;
            }
        revealing += numbersFromTheBoard(advice.first, cells, guess) ? 0 : 1;
        leaking += test::leaks(advice.first, guess, 0) ? 1 : 0;
    }
    std::printf("200 random boards (%d with 1, %d with 2, %d with 3 wrong digits): %d leave a wrong digit unnamed, "
                "%d tell a number the board does not show, %d tell a digit not set\n",
                wrongCount[1], wrongCount[2], wrongCount[3], unnamed, revealing, leaking);
}
