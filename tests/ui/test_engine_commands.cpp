// "Neue Aufgabe", Enter and Esc on the real window, offscreen: the generated puzzle and the
// order in which it reaches the window, solver runs with their listing and penalty, keys
// handled while a run dispatches (stop, nested run, closing), and a new puzzle during a run,
// which stops it without letting it write into the new puzzle.
//
// A key "pressed during a run" is posted before the run starts; the run's first dispatch
// delivers it, and the window's Enter and Esc actions catch posted keys as they catch typed
// ones. The clock runs on an injected time line, so every penalty is exact.
#include "ui/list_catalogue_lines.h"
#include "open_window.h"

#include "engine/search/listing_run.h"
#include "model/catalogue.h"
#include "model/column_widths.h"
#include "model/equations.h"
#include "model/keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

const QString Header = QStringLiteral("A\tB\tC\tD\tE\tF\tG\tH\tI\tJ");
const QString EndLine = QStringLiteral("keine weiteren Lösungen");
const QString EndCaption = QStringLiteral("100 %");
// L35's caption until the first run ends.
const QString FreshCaption = QStringLiteral("-");

struct FakeClock {
    zb::GameClock::time_point now = zb::GameClock::time_point{} + 1000h;
};

std::unique_ptr<OpenWindow> shownWindow(FakeClock& clock)
{
    auto window = std::make_unique<OpenWindow>();
    window->setTimeSource([&clock] { return clock.now; });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

QWidget* keyTarget(OpenWindow& w)
{
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &w;
}

// The event queue owns posted events.
void postKey(QWidget* receiver, Qt::Key key)
{
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

void pressEnter(OpenWindow& w)
{
    QTest::keyClick(keyTarget(w), Qt::Key_Return);
}

QStringList listing(const OpenWindow& w)
{
    QStringList lines;
    for (int row = 0; row < w.LB3->count(); ++row)
        lines.append(w.LB3->item(row)->text());
    return lines;
}

QStringList cellFieldTexts(const OpenWindow& w)
{
    return {w.E4->text(), w.E5->text(), w.E6->text(), w.E7->text(), w.E8->text(),
            w.E9->text(), w.E10->text(), w.E11->text(), w.E12->text(), w.E13->text(),
            w.E14->text(), w.E15->text(), w.E16->text(), w.E17->text(), w.E18->text()};
}

QStringList textsOf(const zb::CellTexts& cells)
{
    QStringList texts;
    for (const std::string& cell : cells)
        texts.append(QString::fromStdString(cell));
    return texts;
}

std::vector<DigitSelector*> selectors(const OpenWindow& w)
{
    return {w.Lx1, w.Lx2, w.Lx3, w.Lx4, w.Lx5, w.Lx6, w.Lx7, w.Lx8, w.Lx9, w.Lx10};
}

zb::CatalogueRecord catalogueRecord(const OpenWindow& w, int n)
{
    return zb::catalogueRecord(ListCatalogueLines(*w.LB5), n).value;
}

// The listing line of a key without gaps: each digit followed by a tab.
QString solutionLine(const std::string& key)
{
    QString line;
    for (const char c : key) {
        if (c == zb::NoDigitChar)
            break;
        line += QLatin1Char(c);
        line += u'\t';
    }
    return line;
}

// What "Neue Aufgabe" gives when the window's clock reads `at` (its count of nanoseconds is
// the seed): the puzzle and the symbol order drawn right after it, known from these seeds.
struct KnownPuzzle {
    std::chrono::nanoseconds at;
    zb::CellTexts cells;
    std::string key;
    zb::SymbolOrder order;
};

const KnownPuzzle MixedAt1001h = {
    1001h,
    {"ABCA", "+", "ADEF", "DGEG", "-", ":", "+", "AFCE", "+", "AGF", "AGGD", "HIB", "*", "FF", "JHJB"},
    "2805413697",
    {0, 5, 1, 3, 2, 9, 8, 7, 4, 6}};

const KnownPuzzle AdditiveAt1001hAnd4ns = {
    1001h + 4ns,
    {"ABC", "+", "DCE", "FGD", "+", "+", "+", "FHF", "+", "BIC", "IIGJ", "ICIJ", "+", "HAD", "IEHD"},
    "5432978610",
    {4, 7, 1, 2, 5, 6, 3, 0, 9, 8}};

zb::GameClock::time_point clockReading(const KnownPuzzle& known)
{
    return zb::GameClock::time_point{} + known.at;
}

} // namespace

class TestEngineCommands : public QObject {
    Q_OBJECT

private slots:
    void newPuzzleComesFromTheClocksSeed_data();
    void newPuzzleComesFromTheClocksSeed();
    void newPuzzleSetsTheKeyFirstAndResetsSelectorsInTheTransfer();
    void newPuzzleRestartsAStoppedClock();
    void enterListsEverySolution_data();
    void enterListsEverySolution();
    void enterAfterACompleteRunStartsAfresh();
    void keyDuringARunStopsIt_data();
    void keyDuringARunStopsIt();
    void twoKeysInOneDispatch_data();
    void twoKeysInOneDispatch();
    void escAfterARunCloses();
    void newPuzzleDuringARunStopsItsWrites_data();
    void newPuzzleDuringARunStopsItsWrites();
};

void TestEngineCommands::newPuzzleComesFromTheClocksSeed_data()
{
    QTest::addColumn<bool>("additive");
    QTest::newRow("additive family") << true;
    QTest::newRow("mixed family") << false;
}

void TestEngineCommands::newPuzzleComesFromTheClocksSeed()
{
    QFETCH(bool, additive);
    const KnownPuzzle& expected = additive ? AdditiveAt1001hAnd4ns : MixedAt1001h;
    FakeClock clock;
    const auto w = shownWindow(clock);
    // A listing, an end mark and digits from before; a catalogue number and an unticked
    // box that the new puzzle leaves alone.
    w->rx2->setValue(3);
    pressEnter(*w);
    QCOMPARE(w->LB3->count(), 3);
    w->CB1->setChecked(false);
    w->Lx2->setValue(5);
    w->Lx7->setValue(0);

    clock.now = clockReading(expected);
    QTest::mouseClick(w->Button1, Qt::LeftButton);

    const zb::GameState& state = w->gameState();
    QCOMPARE(cellFieldTexts(*w), textsOf(expected.cells));
    QCOMPARE(state.solutionKey, expected.key);
    QVERIFY(state.board == zb::Board::fromRecord(expected.cells));
    QCOMPARE(state.columnWidths, zb::columnWidthsOf(expected.cells));
    QCOMPARE(state.symbolOrder, expected.order);
    // Independently of the generator: the key solves the board, and nothing else does.
    QVERIFY(zb::allEquationsHold(state.board, state.solutionKey));
    QCOMPARE(zb::countSolutions(expected.cells, 2), 1);

    QCOMPARE(w->LB3->count(), 0);
    for (const DigitSelector* selector : selectors(*w)) {
        QCOMPARE(selector->value(), zb::UnsetDigit);
        QCOMPARE(selector->text(), QStringLiteral("A"));
    }
    QCOMPARE(state.startTime, clock.now);
    QVERIFY(w->Timer1->isActive());
    QTRY_COMPARE(w->Label6->text(), QStringLiteral("00:00"));
    QVERIFY(!w->loadingGuard());
    QVERIFY(w->solverIdle());
    QCOMPARE(w->rx2->value(), 3);
    QVERIFY(!w->CB1->isChecked());
    QCOMPARE(w->L35->text(), EndCaption);
}

// The key changes before the first field, the fields change in their order under the
// guard, and the selectors are reset inside the closing transfer: each one that held a digit
// sees the new key while the old board and symbol order are still in place.
void TestEngineCommands::newPuzzleSetsTheKeyFirstAndResetsSelectorsInTheTransfer()
{
    struct FieldChange {
        int position;
        std::string key;
        bool guarded;
    };
    struct SelectorReset {
        std::string key;
        zb::Board board;
        zb::SymbolOrder order;
        QString firstField;
        bool guarded;
    };
    std::vector<FieldChange> fieldChanges;
    std::vector<SelectorReset> selectorResets;
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->Lx3->setValue(4);
    w->Lx9->setValue(1);
    const zb::Board oldBoard = w->gameState().board;
    const zb::SymbolOrder oldOrder = w->gameState().symbolOrder;

    const QStringList before = cellFieldTexts(*w);
    const std::vector<QLineEdit*> fields = {w->E4, w->E5, w->E6, w->E7, w->E8, w->E9, w->E10, w->E11,
                                            w->E12, w->E13, w->E14, w->E15, w->E16, w->E17, w->E18};
    for (std::size_t k = 0; k < fields.size(); ++k)
        connect(fields[k], &QLineEdit::textChanged, w.get(), [&, k] {
            fieldChanges.push_back({static_cast<int>(k) + 1, w->gameState().solutionKey, w->loadingGuard()});
        });
    for (DigitSelector* selector : selectors(*w))
        connect(selector, &QSpinBox::valueChanged, w.get(), [&] {
            const zb::GameState& s = w->gameState();
            selectorResets.push_back({s.solutionKey, s.board, s.symbolOrder, w->E4->text(), w->loadingGuard()});
        });

    const KnownPuzzle& expected = MixedAt1001h;
    clock.now = clockReading(expected);
    QTest::mouseClick(w->Button1, Qt::LeftButton);

    const QStringList after = cellFieldTexts(*w);
    std::vector<int> changedPositions;
    for (int k = 1; k <= zb::RecordCellCount; ++k)
        if (before.at(k - 1) != after.at(k - 1))
            changedPositions.push_back(k);
    std::vector<int> reportedPositions;
    for (const FieldChange& change : fieldChanges) {
        reportedPositions.push_back(change.position);
        QCOMPARE(change.key, expected.key);
        QVERIFY(change.guarded);
    }
    QCOMPARE(reportedPositions, changedPositions);

    QCOMPARE(selectorResets.size(), std::size_t{2});
    for (const SelectorReset& reset : selectorResets) {
        QCOMPARE(reset.key, expected.key);
        QVERIFY(reset.board == oldBoard);
        QCOMPARE(reset.order, oldOrder);
        QCOMPARE(reset.firstField, QString::fromStdString(expected.cells[0]));
        QVERIFY(!reset.guarded);
    }
    QVERIFY(w->gameState().board == zb::Board::fromRecord(expected.cells));
}

void TestEngineCommands::newPuzzleRestartsAStoppedClock()
{
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->Timer1->stop(); // as after a solved puzzle
    clock.now += 75min;
    w->Button1->click();
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->gameState().startTime, clock.now);
    clock.now += 3s;
    QTRY_COMPARE(w->Label6->text(), QStringLiteral("00:03"));
}

void TestEngineCommands::enterListsEverySolution_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("line");
    QTest::newRow("puzzle 1, seven letters") << 1 << QStringLiteral("3\t2\t4\t7\t6\t8\t1\t");
    QTest::newRow("puzzle 9, ten letters") << 9 << QStringLiteral("3\t5\t7\t1\t2\t8\t6\t9\t4\t0\t");
}

void TestEngineCommands::enterListsEverySolution()
{
    QFETCH(int, record);
    QFETCH(QString, line);
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->rx2->setValue(record);
    const std::string key = w->gameState().solutionKey;
    QCOMPARE(key, catalogueRecord(*w, record).key);
    w->gameState().startTime = clock.now;

    pressEnter(*w);

    QCOMPARE(listing(*w), (QStringList{Header, line, EndLine}));
    QCOMPARE(w->L35->text(), EndCaption);
    QCOMPARE(w->gameState().startTime, clock.now - 10min);
    QCOMPARE(w->gameState().solutionKey, key);
    QVERIFY(w->solverIdle());
    QTRY_COMPARE(w->Label6->text(), QStringLiteral("10:00"));
}

void TestEngineCommands::enterAfterACompleteRunStartsAfresh()
{
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->gameState().startTime = clock.now;
    pressEnter(*w);
    const QStringList first = listing(*w);
    QCOMPARE(first.size(), 3);

    pressEnter(*w);
    QCOMPARE(listing(*w), first);
    QCOMPARE(w->gameState().startTime, clock.now - 20min);
    QVERIFY(w->solverIdle());
}

void TestEngineCommands::keyDuringARunStopsIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// Puzzle 1's solution (A = 3) comes after the first dispatch, so a run stopped there lists
// none; the end steps still run and no second penalty is taken.
void TestEngineCommands::keyDuringARunStopsIt()
{
    QFETCH(int, key);
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->gameState().startTime = clock.now;

    postKey(keyTarget(*w), static_cast<Qt::Key>(key));
    pressEnter(*w);

    QCOMPARE(listing(*w), (QStringList{Header, EndLine}));
    QCOMPARE(w->L35->text(), EndCaption);
    QCOMPARE(w->gameState().startTime, clock.now - 10min);
    QCOMPARE(w->gameState().solutionKey, std::string("3247681:::"));
    QVERIFY(w->solverIdle());
    QVERIFY(w->isVisible());
}

void TestEngineCommands::twoKeysInOneDispatch_data()
{
    QTest::addColumn<int>("stopKey");
    QTest::addColumn<int>("secondKey");
    QTest::addColumn<QStringList>("expectedListing");
    QTest::addColumn<int>("penaltyMinutes");
    QTest::addColumn<bool>("open");
    const QString line = QStringLiteral("3\t2\t4\t7\t6\t8\t1\t");
    // The nested run clears the outer run's header and completes; the outer run then ends as
    // a stopped run and appends its own end line.
    const QStringList nested{Header, line, EndLine, EndLine};
    const QStringList stopped{Header, EndLine};
    QTest::newRow("Enter, Enter: nested run") << int(Qt::Key_Return) << int(Qt::Key_Return) << nested << 20 << true;
    QTest::newRow("Esc, Enter: nested run") << int(Qt::Key_Escape) << int(Qt::Key_Return) << nested << 20 << true;
    QTest::newRow("Enter, Esc: closes") << int(Qt::Key_Return) << int(Qt::Key_Escape) << stopped << 10 << false;
    QTest::newRow("Esc, Esc: closes") << int(Qt::Key_Escape) << int(Qt::Key_Escape) << stopped << 10 << false;
}

void TestEngineCommands::twoKeysInOneDispatch()
{
    QFETCH(int, stopKey);
    QFETCH(int, secondKey);
    QFETCH(QStringList, expectedListing);
    QFETCH(int, penaltyMinutes);
    QFETCH(bool, open);
    FakeClock clock;
    const auto w = shownWindow(clock);
    w->gameState().startTime = clock.now;

    postKey(keyTarget(*w), static_cast<Qt::Key>(stopKey));
    postKey(keyTarget(*w), static_cast<Qt::Key>(secondKey));
    pressEnter(*w);

    QCOMPARE(listing(*w), expectedListing);
    QCOMPARE(w->L35->text(), EndCaption);
    QCOMPARE(w->gameState().startTime, clock.now - std::chrono::minutes(penaltyMinutes));
    QCOMPARE(w->gameState().solutionKey, std::string("3247681:::"));
    QVERIFY(w->solverIdle());
    QCOMPARE(w->isVisible(), open);
}

void TestEngineCommands::escAfterARunCloses()
{
    FakeClock clock;
    const auto w = shownWindow(clock);
    pressEnter(*w);
    QVERIFY(w->solverIdle());
    QVERIFY(w->isVisible());
    QTest::keyClick(keyTarget(*w), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void TestEngineCommands::newPuzzleDuringARunStopsItsWrites_data()
{
    QTest::addColumn<bool>("generated");
    QTest::addColumn<bool>("enterAfter");
    QTest::newRow("catalogue load") << false << false;
    QTest::newRow("Neue Aufgabe") << true << false;
    QTest::newRow("catalogue load, then Enter") << false << true;
    QTest::newRow("Neue Aufgabe, then Enter") << true << true;
}

// The old run stops at the dispatch where the new puzzle came and writes nothing more: no
// end line, no end mark, no key. An Enter in the same dispatch starts a run of the new
// puzzle with its own penalty, and the old run appends nothing after it.
void TestEngineCommands::newPuzzleDuringARunStopsItsWrites()
{
    QFETCH(bool, generated);
    QFETCH(bool, enterAfter);
    FakeClock clock;
    const auto w = shownWindow(clock);
    QCOMPARE(w->L35->text(), FreshCaption);
    w->gameState().startTime = clock.now - 1min;
    clock.now = clockReading(MixedAt1001h);

    if (generated) {
        w->Button1->setFocus();
        postKey(w->Button1, Qt::Key_Space);
    } else {
        w->rx2->setFocus();
        postKey(w->rx2, Qt::Key_Up);
    }
    if (enterAfter)
        postKey(keyTarget(*w), Qt::Key_Return);
    const auto runStart = w->gameState().startTime - 10min;
    pressEnter(*w);

    QStringList puzzle;
    std::string key;
    zb::GameClock::time_point start;
    if (generated) {
        puzzle = textsOf(MixedAt1001h.cells);
        key = MixedAt1001h.key;
        start = clock.now; // "Neue Aufgabe" restarts the clock
    } else {
        const zb::CatalogueRecord record = catalogueRecord(*w, 2);
        QCOMPARE(w->rx2->value(), 2);
        puzzle = textsOf(record.cells);
        key = record.key;
        start = runStart; // a catalogue load keeps it
    }
    QCOMPARE(cellFieldTexts(*w), puzzle);
    QCOMPARE(w->gameState().solutionKey, key);
    if (enterAfter) {
        QCOMPARE(listing(*w), (QStringList{Header, solutionLine(key), EndLine}));
        QCOMPARE(w->L35->text(), EndCaption);
        QCOMPARE(w->gameState().startTime, start - 10min);
    } else {
        QCOMPARE(listing(*w), QStringList());
        QCOMPARE(w->L35->text(), FreshCaption);
        QCOMPARE(w->gameState().startTime, start);
    }
    QVERIFY(w->solverIdle());
    QVERIFY(w->isVisible());
}

QTEST_MAIN(TestEngineCommands)
#include "test_engine_commands.moc"
