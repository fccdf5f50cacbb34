// Loading catalogue puzzles through "Beispiel" on the real window, offscreen: the number typed,
// stepped with the arrows, the Page keys and the wheel, or left out of range, and what each load
// changes, keeps and starts.
#include "window_checks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

// Drives the catalogue number field rx2 with setValue, keys, clicks and wheel events, then
// compares the cell fields, board and solution key with the record that should have been loaded.
// Tests that need real focus use shownWindow and send keys to the focused widget, while the others
// work on a window that is not shown. Where nothing may load, a test first leaves traces a load
// would wipe, such as a line in LB3 or a digit in a selector, and then takes a Snapshot. Qt Test
// calls a slot ending in _data first and runs its partner once for each row.
class TestCatalogueField : public QObject {
    Q_OBJECT

private slots:
    void catalogueComesFromTheResource();
    void choosingTwoThenOneReloadsPuzzleOne();
    void eachLoadMakesOneSymbolOrder();
    void loadKeepsStartTimeAndStartsTheClock();
    void columnWidthsOfCatalogueRecords_data();
    void columnWidthsOfCatalogueRecords();
    void arrowsAtTheEndsLoadNothing_data();
    void arrowsAtTheEndsLoadNothing();
    void outOfRangeNumbersChangeNothing_data();
    void outOfRangeNumbersChangeNothing();
    void typedNumberLoadsAtOnce();
    void textThatIsNoNumberLoadsTheFirstPuzzle_data();
    void textThatIsNoNumberLoadsTheFirstPuzzle();
    void charactersOtherThanSignAndDigitsAreRefused_data();
    void charactersOtherThanSignAndDigitsAreRefused();
    void leavingWithAValidNumberChangesNothing_data();
    void leavingWithAValidNumberChangesNothing();
    void leavingANumberOutsideTheRangeLoadsTheNearestBound_data();
    void leavingANumberOutsideTheRangeLoadsTheNearestBound();
    void pageKeysAndWheelStepTheCatalogueNumberByOne_data();
    void pageKeysAndWheelStepTheCatalogueNumberByOne();
    void leavingAnEmptyNumberLoadsTheNearestBound();
    void loadResetsOnlySelectorsThatHeldADigit();
    void fieldChangeTransfersWhenNotLoading_data();
    void fieldChangeTransfersWhenNotLoading();
};

void TestCatalogueField::catalogueComesFromTheResource()
{
    OpenWindow w;
    const QStringList lines = sourceCatalogue();
    // The size checks must come before the loop: a failing QCOMPARE returns from the test, so the
    // loop cannot index past the end of the shorter list.
    QCOMPARE(lines.size(), 546);
    QCOMPARE(w.LB5->count(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(w.LB5->item(i)->text(), lines.at(i));
}

// Goes up to puzzle 2 and back because the window starts on puzzle 1, where choosing 1 again would
// be no change of value and so no load.
void TestCatalogueField::choosingTwoThenOneReloadsPuzzleOne()
{
    const auto w = shownWindow();
    // Gives the load digits to clear. 0 is a digit like the others here, not the unset state.
    w->Lx2->setValue(3);
    w->Lx9->setValue(0);
    w->rx2->setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w->rx2->value(), 2);
    QCOMPARE(cellFieldTexts(*w), recordLines(2).mid(0, zb::RecordCellCount));
    QCOMPARE(QString::fromStdString(w->gameState().solutionKey), recordLines(2).at(zb::RecordCellCount));
    QVERIFY(w->gameState().board == boardOfRecord(2));

    // The load of puzzle 2 has already cleared the selectors, so a new digit is needed to show
    // that the second load resets them too.
    w->Lx5->setValue(7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w->rx2->value(), 1);
    QCOMPARE(cellFieldTexts(*w), recordLines(1).mid(0, zb::RecordCellCount));
    // Puzzle 1 uses seven letters: the key holds their seven digits, and colons fill the three
    // places left over.
    QCOMPARE(w->gameState().solutionKey, std::string("3247681:::"));
    QVERIFY(w->gameState().board == boardOfRecord(1));
    for (const DigitSelector* selector : selectors(*w))
        QCOMPARE(selector->value(), zb::UnsetDigit);
}

// Runs a second generator from the same seed beside the window's own. The orders match only if a
// load draws exactly one symbol order and nothing else: an extra draw in the first load would
// shift the second order.
void TestCatalogueField::eachLoadMakesOneSymbolOrder()
{
    OpenWindow w;
    // Seeding comes after construction, so whatever the window drew while starting up has no
    // effect on the comparison.
    w.random().seed(2024);
    zb::SeededRandom expected(2024);
    const zb::SymbolOrder first = zb::makeSymbolOrder(expected);
    const zb::SymbolOrder second = zb::makeSymbolOrder(expected);

    w.rx2->setValue(2);
    QCOMPARE(w.gameState().symbolOrder, first);
    w.rx2->setValue(1);
    QCOMPARE(w.gameState().symbolOrder, second);
}

void TestCatalogueField::loadKeepsStartTimeAndStartsTheClock()
{
    OpenWindow w;
    auto fakeNow = zb::GameClock::time_point{} + std::chrono::hours(5);
    w.setTimeSource([&fakeNow] { return fakeNow; });
    const auto start = w.gameState().startTime;
    w.Timer1->stop();
    // Moves the time on while the timer is stopped, so that a load taking the current time as its
    // start would differ from the saved value.
    fakeNow += std::chrono::minutes(3);

    w.rx2->setValue(5);
    QCOMPARE(w.gameState().startTime, start);
    QVERIFY(w.Timer1->isActive());
}

void TestCatalogueField::columnWidthsOfCatalogueRecords_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("w0");
    QTest::addColumn<int>("w2");
    QTest::addColumn<int>("w3");
    // The widths belong to columns 0, 2 and 3. Row "1" checks the puzzle the window starts with,
    // since setting 1 there changes nothing.
    QTest::newRow("1") << 1 << 3 << 2 << 3;
    QTest::newRow("7") << 7 << 1 << 1 << 1;
    QTest::newRow("25") << 25 << 4 << 4 << 6;
}

void TestCatalogueField::columnWidthsOfCatalogueRecords()
{
    QFETCH(int, record);
    QFETCH(int, w0);
    QFETCH(int, w2);
    QFETCH(int, w3);
    OpenWindow w;
    w.rx2->setValue(record);
    QCOMPARE(cellFieldTexts(w), recordLines(record).mid(0, zb::RecordCellCount));
    QVERIFY(w.gameState().board == boardOfRecord(record));
    QCOMPARE(w.gameState().columnWidths, (zb::ColumnWidths{w0, w2, w3}));
}

void TestCatalogueField::arrowsAtTheEndsLoadNothing_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<int>("key");
    QTest::newRow("down at 1") << 1 << int(Qt::Key_Down);
    QTest::newRow("up at 32") << 32 << int(Qt::Key_Up);
}

// Stepping past either end leaves the value as it is, so no load may follow: neither a wrap from
// 32 to 1 nor a reload of the same puzzle. A reload would leave the board equal, which is why
// other traces are needed.
void TestCatalogueField::arrowsAtTheEndsLoadNothing()
{
    QFETCH(int, record);
    QFETCH(int, key);
    const auto w = shownWindow();
    w->rx2->setValue(record);
    QVERIFY(w->gameState().board == boardOfRecord(record));
    // A load empties LB3 and resets selectors that hold a digit, so both are filled before the
    // snapshot is taken.
    w->LB3->addItem(QStringLiteral("listing"));
    w->Lx4->setValue(5);
    w->rx2->setFocus();
    const Snapshot before = Snapshot::of(*w);

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QVERIFY(Snapshot::of(*w) == before);
    // Needs its own check because Snapshot does not cover selector values: in
    // leavingWithAValidNumberChangesNothing it still compares equal after Lx8 has moved to 9.
    QCOMPARE(w->Lx4->value(), 5);
}

// Typed after "3": the keystroke that makes the number leave 1 ... 32 changes nothing; the
// field shows the text as typed.
void TestCatalogueField::outOfRangeNumbersChangeNothing_data()
{
    QTest::addColumn<int>("moveKey");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The field holds "3" when the row starts. moveKey places the cursor, and "\b" is sent as
    // Backspace: "\b0" deletes the 3 and types 0, while Home and "-" put the sign in front and
    // give "-3".
    QTest::newRow("empty") << int(Qt::Key_End) << "\b" << "";
    QTest::newRow("0") << int(Qt::Key_End) << "\b0" << "0";
    QTest::newRow("33, one past the last") << int(Qt::Key_End) << "3" << "33";
    QTest::newRow("far past the last") << int(Qt::Key_End) << "3333" << "33333";
    // Twelve more digits after the first 3 make thirteen, beyond a 32-bit int, so the text has to
    // be refused without a wrapped value landing inside the range.
    QTest::newRow("more digits than a number holds") << int(Qt::Key_End) << "333333333333" << "3333333333333";
    QTest::newRow("negative") << int(Qt::Key_Home) << "-" << "-3";
}

void TestCatalogueField::outOfRangeNumbersChangeNothing()
{
    QFETCH(int, moveKey);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const auto w = shownWindow();
    w->rx2->setFocus();
    // With the whole text selected, the next key replaces it instead of adding to it. This "3"
    // does load puzzle 3, so the snapshot has to wait until after it.
    rx2Text(*w)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QVERIFY(w->gameState().board == boardOfRecord(3));
    w->LB3->addItem(QStringLiteral("listing"));
    w->Lx6->setValue(2);
    const Snapshot before = Snapshot::of(*w);

    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(moveKey));
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(w->rx2->text(), shown);
    QVERIFY(Snapshot::of(*w) == before);
    QCOMPARE(w->Lx6->value(), 2);
    // A refused number must not leave the loading guard set, or later changes would be met as if a
    // load were still going on.
    QVERIFY(!w->loadingGuard());
}

void TestCatalogueField::typedNumberLoadsAtOnce()
{
    const auto w = shownWindow();
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QVERIFY(w->gameState().board == boardOfRecord(1)); // empty reads 0: refused
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("25"));
    // "2" loads puzzle 2, "25" then puzzle 25, each at once.
    QCOMPARE(w->rx2->text(), QStringLiteral("25"));
    QVERIFY(w->gameState().board == boardOfRecord(25));
    // The widths of record 25, not those of puzzle 2, which was loaded for one keystroke in
    // between.
    QCOMPARE(w->gameState().columnWidths, (zb::ColumnWidths{4, 4, 6}));
}

// A sign alone is no number: it reads as the minimum, 1.
void TestCatalogueField::textThatIsNoNumberLoadsTheFirstPuzzle_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("+") << "+";
    QTest::newRow("-") << "-";
}

void TestCatalogueField::textThatIsNoNumberLoadsTheFirstPuzzle()
{
    QFETCH(QString, typed);
    const auto w = shownWindow();
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    // Moves away from puzzle 1 first, as a load of the minimum could not be told from no load at
    // all if the board already showed it. The sign then replaces the selected "12".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QVERIFY(w->gameState().board == boardOfRecord(12));
    rx2Text(*w)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(w->rx2->text(), typed);
    QVERIFY(w->gameState().board == boardOfRecord(1));
    QCOMPARE(w->gameState().solutionKey, std::string("3247681:::"));
}

// Only a leading sign and ASCII digits stand in the field; anything else is refused as typed
// and the puzzle of the digits before it stays.
void TestCatalogueField::charactersOtherThanSignAndDigitsAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("record");
    // The keys count one by one: "1" loads puzzle 1, "x" is refused, and "2" joins the 1 to make
    // 12. In the same way "2.4" ends as 24, not as 2.
    QTest::newRow("letter between digits") << "1x2" << "12" << 12;
    QTest::newRow("second sign") << "+-5" << "+5" << 5;
    QTest::newRow("decimal point") << "2.4" << "24" << 24;
    // The space stays in the text but the 3 after it is refused, so the number remains 1.
    QTest::newRow("space inside") << "1 3" << "1 " << 1;
    QTest::newRow("digit of another script") << QStringLiteral("2\u0663") << "2" << 2;
}

void TestCatalogueField::charactersOtherThanSignAndDigitsAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, record);
    const auto w = shownWindow();
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    for (const QChar c : typed) {
        // A key with no ASCII character reaches the field as its text alone.
        if (c.unicode() < 128)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
    }
    QCOMPARE(w->rx2->text(), shown);
    QVERIFY(w->gameState().board == boardOfRecord(record));
}

// Leaving with a number within 1 ... 32 keeps the text as typed and loads nothing again; the
// click that moved the focus (a step of Lx8's down arrow) takes effect.
void TestCatalogueField::leavingWithAValidNumberChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("record");
    // "0" is out of range and loads nothing, then "07" loads puzzle 7. The leading zero must
    // survive leaving the field, as must the plus sign of "+6".
    QTest::newRow("07") << "07" << 7;
    QTest::newRow("+6") << "+6" << 6;
    QTest::newRow("12") << "12" << 12;
}

void TestCatalogueField::leavingWithAValidNumberChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(int, record);
    const auto w = shownWindow();
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QVERIFY(w->gameState().board == boardOfRecord(record));
    w->LB3->addItem(QStringLiteral("listing"));
    const Snapshot before = Snapshot::of(*w);

    // One click does two things: it takes the focus from rx2 and steps Lx8 down from its unset
    // state to 9. Had leaving rx2 loaded the puzzle again, the planted listing would be gone.
    QTest::mouseClick(w->Lx8, Qt::LeftButton, {}, arrowButton(*w->Lx8, false).center());
    QCOMPARE(focusedControl(), static_cast<QWidget*>(w->Lx8));
    QCOMPARE(w->rx2->text(), typed);
    QVERIFY(Snapshot::of(*w) == before);
    QCOMPARE(w->Lx8->value(), 9);
}

// "33" stands in the field and loads nothing; leaving shows 32 and loads puzzle 32.
void TestCatalogueField::leavingANumberOutsideTheRangeLoadsTheNearestBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("loadedWhileTyping");
    QTest::addColumn<int>("bound");
    // The second column is the puzzle on the board before the field is left. "33" loads 3 at its
    // first digit and is then refused, "0" loads nothing and keeps the 5 set beforehand, and "-4"
    // loads 1 at the sign alone.
    QTest::newRow("33") << "33" << 3 << 32;
    QTest::newRow("99999") << "99999" << 9 << 32;
    QTest::newRow("0") << "0" << 5 << 1;
    QTest::newRow("-4") << "-4" << 1 << 1;
}

void TestCatalogueField::leavingANumberOutsideTheRangeLoadsTheNearestBound()
{
    QFETCH(QString, typed);
    QFETCH(int, loadedWhileTyping);
    QFETCH(int, bound);
    const auto w = shownWindow();
    w->rx2->setValue(5);
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(w->rx2->text(), typed);
    QVERIFY(w->gameState().board == boardOfRecord(loadedWhileTyping));
    w->LB3->addItem(QStringLiteral("listing"));

    QTest::mouseClick(w->Lx1, Qt::LeftButton, {}, QPoint(8, w->Lx1->height() / 2));
    QCOMPARE(focusedControl(), static_cast<QWidget*>(w->Lx1));
    QCOMPARE(w->rx2->text(), QString::number(bound));
    QVERIFY(w->gameState().board == boardOfRecord(bound));
    QCOMPARE(cellFieldTexts(*w), recordLines(bound).mid(0, zb::RecordCellCount));
    // The emptied listing proves that leaving really loads. In row "-4" puzzle 1 is already on the
    // board, so the board check alone would pass without a load.
    QCOMPARE(w->LB3->count(), 0);
}

// An empty field counts as 0, so its nearest bound is 1. Until the focus leaves, puzzle 9 stays
// loaded; here setFocus moves the focus without a click.
void TestCatalogueField::leavingAnEmptyNumberLoadsTheNearestBound()
{
    const auto w = shownWindow();
    w->rx2->setValue(9);
    w->rx2->setFocus();
    rx2Text(*w)->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QVERIFY(w->gameState().board == boardOfRecord(9));
    w->LB3->addItem(QStringLiteral("listing"));

    w->Button1->setFocus();
    QCOMPARE(w->rx2->text(), QStringLiteral("1"));
    QVERIFY(w->gameState().board == boardOfRecord(1));
    QCOMPARE(w->LB3->count(), 0);
}

void TestCatalogueField::loadResetsOnlySelectorsThatHeldADigit()
{
    OpenWindow w;
    w.Lx3->setValue(5);
    w.Lx7->setValue(0);
    // Copies of the old state, kept to compare with what the selectors' slots see in the middle of
    // the load.
    const zb::Board oldBoard = w.gameState().board;
    const std::string oldKey = w.gameState().solutionKey;
    const zb::SymbolOrder oldOrder = w.gameState().symbolOrder;

    struct Reset {
        int number;
        int value;
        bool oldPuzzleInPlace;
    };
    std::vector<Reset> resets;
    const std::vector<DigitSelector*> all = selectors(w);
    for (std::size_t k = 0; k < all.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        // Connected after Lx3 and Lx7 were set, so those changes are not recorded. The slot runs
        // directly inside the selector's change and so sees the state at that moment of the load.
        // number is captured by value because it ends with its loop pass.
        connect(all[k], &QSpinBox::valueChanged, &w, [&, number](int value) {
            const bool old = w.gameState().board == oldBoard && w.gameState().solutionKey == oldKey
                && w.gameState().symbolOrder == oldOrder;
            resets.push_back({number, value, old});
        });
    }
    w.rx2->setValue(2);

    // Selectors already unset do not change value and send no signal, so exactly two entries
    // appear, Lx3 before Lx7. Both must still see the old board, key and symbol order, which fixes
    // the reset before the replacement.
    QCOMPARE(resets.size(), std::size_t{2});
    QCOMPARE(resets[0].number, 3);
    QCOMPARE(resets[1].number, 7);
    for (const Reset& reset : resets) {
        QCOMPARE(reset.value, zb::UnsetDigit);
        QVERIFY(reset.oldPuzzleInPlace);
    }
}

void TestCatalogueField::fieldChangeTransfersWhenNotLoading_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("w0");
    QTest::newRow("word") << 1 << "ABCD" << "ABCD" << 4;
    // The cell keeps the first ten letters, but the column width is taken from all twelve typed.
    QTest::newRow("twelve letters keep ten, width twelve") << 1 << "ABCDEFGHIJAB" << "ABCDEFGHIJ" << 12;
    QTest::newRow("operator keeps its whole text") << 2 << "+xyz" << "+xyz" << 3;
    // Emptying one word leaves the width at 3, since it is the widest text of the column that
    // counts and not the changed cell.
    QTest::newRow("empty word") << 1 << "" << "" << 3;
}

void TestCatalogueField::fieldChangeTransfersWhenNotLoading()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QFETCH(int, w0);
    OpenWindow w;
    // A digit to be cleared: editing a cell by hand resets the selectors just as a load does.
    w.Lx1->setValue(4);
    QLineEdit* field = position == 1 ? w.E4 : w.E5;
    field->setText(text);
    // position counts from 1 in record order, so 1 is E4 and 2 is E5, and the index into
    // RecordOrder is one less.
    const zb::CellPos pos = zb::RecordOrder[static_cast<std::size_t>(position - 1)];
    QCOMPARE(QString::fromStdString(w.gameState().board.cell(pos)), cell);
    QCOMPARE(w.gameState().columnWidths.w0, w0);
    QCOMPARE(w.Lx1->value(), zb::UnsetDigit);
    QVERIFY(w.gameState().board.cell(zb::BlankCell).empty());
}

void TestCatalogueField::pageKeysAndWheelStepTheCatalogueNumberByOne_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key"); // 0: the wheel turned one notch up
    QTest::addColumn<int>("expected");
    QTest::newRow("Page Up at 1") << 1 << int(Qt::Key_PageUp) << 2;
    // A plain QSpinBox moves ten steps for a Page key. This field moves one, so Page Down at 20
    // gives 19 and not 10.
    QTest::newRow("Page Down at 20") << 20 << int(Qt::Key_PageDown) << 19;
    QTest::newRow("Page Up at 32 stays") << 32 << int(Qt::Key_PageUp) << 32;
    QTest::newRow("wheel up at 4") << 4 << 0 << 5;
}

void TestCatalogueField::pageKeysAndWheelStepTheCatalogueNumberByOne()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    const auto w = shownWindow();
    w->rx2->setValue(start);
    w->rx2->setFocus();
    if (key != 0) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    } else {
        const QPoint centre = w->rx2->rect().center();
        // An angle delta of 120 is one notch of a common wheel, in eighths of a degree, and a
        // positive y turns it up. The event goes straight to rx2 because a wheel acts on the
        // widget under the pointer, not on the focused one.
        QWheelEvent wheel(centre, w->rx2->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->rx2, &wheel);
    }
    QCOMPARE(w->rx2->text(), QString::number(expected));
    QVERIFY(w->gameState().board == boardOfRecord(expected));
}

// Supplies main with a QApplication, which widgets need before they are created. The .moc include
// after it is required because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestCatalogueField)
#include "test_catalogue_field.moc"
