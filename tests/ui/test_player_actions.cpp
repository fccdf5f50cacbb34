// The player's actions on the real window, offscreen: choosing digits, the congratulation and
// the clock. The clock runs on an injected time line so every elapsed time is exact; a polling
// timer closes each congratulation box and records what it showed.
#include "player_fixture.h"

#include <QKeyEvent>
#include <QScreen>

class PlayerActionsTest : public PlayerFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareTests(); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void solvedThroughItsSymbols_data();
    void solvedThroughItsSymbols();
    void clockStopsBeforeWaitingEventsAndTheBox();
    void closingTheBoxActivatesTheWindowAgain();
    void theBoxOpensCentredOnTheScreen();
    void aLoadReadsTheNumberAfterTheReset();
    void congratulatesOncePerClockRun();
    void letterAIsChosenWithTheSelectorBesideItsPicture();
    void clockLabel_data();
    void clockLabel();
    void clockStaysStoppedAfterTheCongratulation();
    void penaltiesWhileStoppedShowWhenTheClockRunsAgain();
    void uncheckedZiffernZeigenDoesNotRedraw();
};

// The player steps each symbol's selector down from "A" to its letter's digit with the Down
// key. A digit on the symbol of a letter that does not occur keeps the puzzle unsolved until
// that symbol is back at "A".
void PlayerActionsTest::solvedThroughItsSymbols_data()
{
    QTest::addColumn<int>("absentLetter");
    QTest::newRow("digit on the symbol of H") << LetterH;
    QTest::newRow("digit on the symbol of I") << LetterH + 1;
    QTest::newRow("digit on the symbol of J") << LetterJ;
}

void PlayerActionsTest::solvedThroughItsSymbols()
{
    QFETCH(int, absentLetter);
    // 5 is the one digit puzzle 1 does not use, so the wrong guess has no repeated digit.
    setLetter(absentLetter, 5);
    for (int letter = 0; letter < LettersOfPuzzle1; ++letter) {
        DigitSelector* selector = selectorOfLetter(letter);
        const int digit = zb::digitOf(KeyOfPuzzle1, letter);
        for (int step = zb::UnsetDigit; step > digit; --step)
            QTest::keyClick(selector, Qt::Key_Down);
        QCOMPARE(selector->value(), digit);
    }
    QVERIFY(boxes_.empty());
    QVERIFY(form_->Timer1->isActive());

    // Back to "A": now the guess is the solution, and the box comes before the step returns.
    selectorOfLetter(absentLetter)->setValue(zb::UnsetDigit);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(boxes_[0].text, Congratulation);
    QCOMPARE(boxes_[0].title, QStringLiteral("Zahlenbild"));
    QCOMPARE(boxes_[0].buttonCount, 1);
    QVERIFY(!boxes_[0].clockRunning);
    QVERIFY(!form_->Timer1->isActive());
}

// Events already waiting run after the clock has stopped and before the box opens.
void PlayerActionsTest::clockStopsBeforeWaitingEventsAndTheBox()
{
    setPuzzle1LettersExcept(0);
    bool ran = false;
    bool clockRanThen = true;
    bool boxOpenThen = true;
    QTimer::singleShot(0, this, [&] {
        ran = true;
        clockRanThen = form_->Timer1->isActive();
        boxOpenThen = QApplication::activeModalWidget() != nullptr;
    });
    setLetter(0, zb::digitOf(KeyOfPuzzle1, 0));
    QVERIFY(ran);
    QVERIFY(!clockRanThen);
    QVERIFY(!boxOpenThen);
    QCOMPARE(boxes_.size(), std::size_t{1});
}

// The pictures are loaded afresh when the window is active again; the symbols stay the same.
void PlayerActionsTest::closingTheBoxActivatesTheWindowAgain()
{
    const qint64 pictureBefore = form_->I0->pixmap().cacheKey();
    const QImage symbolBefore = form_->I0->pixmap().toImage();
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QTRY_VERIFY(form_->isActiveWindow());
    QTRY_VERIFY(form_->I0->pixmap().cacheKey() != pictureBefore);
    QCOMPARE(form_->I0->pixmap().toImage(), symbolBefore);
}

// Wherever the window stands, the box stands in the middle of the screen.
void PlayerActionsTest::theBoxOpensCentredOnTheScreen()
{
    form_->move(0, 0);
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    const QPoint offCentre = boxes_[0].centre - form_->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

// Puzzle 1 solved but for a digit on H's symbol, which Lx1 shows. Stepping Beispiel up
// resets Lx1 first and so congratulates; a second Up waits and runs while the box is on its
// way. The load that began at 2 then reads 3 and loads puzzle 3, the number the field shows.
void PlayerActionsTest::aLoadReadsTheNumberAfterTheReset()
{
    form_->gameState().symbolOrder = {1, 2, 3, 4, 5, 6, 7, 0, 8, 9};
    form_->Lx1->setValue(5); // H
    setPuzzle1LettersExcept(-1);
    QVERIFY(boxes_.empty());

    form_->rx2->setFocus();
    QWidget* field = QApplication::focusWidget();
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    QCoreApplication::postEvent(field, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier));
    QTest::keyClick(field, Qt::Key_Up);

    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(form_->rx2->text(), QStringLiteral("3"));
    // Catalogue puzzle 3: "FD" in the first cell, key 84125369.
    QCOMPARE(form_->E4->text(), QStringLiteral("FD"));
    QCOMPARE(form_->gameState().solutionKey, std::string("84125369::"));
}

void PlayerActionsTest::congratulatesOncePerClockRun()
{
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});

    // Changed and changed back: the guess matches again, but the clock is stopped.
    setLetter(2, 9);
    setLetter(2, zb::digitOf(KeyOfPuzzle1, 2));
    QCOMPARE(form_->Timer1->isActive(), false);
    QTest::qWait(50);
    QCOMPARE(boxes_.size(), std::size_t{1});

    // Loading puzzle 1 again starts the clock; solving it congratulates again.
    loadCatalogueNumber(2);
    loadCatalogueNumber(1);
    QVERIFY(form_->Timer1->isActive());
    QCOMPARE(selectorValues(), (std::array<int, zb::LetterCount>{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{2});
}

// With SymbolOrder[0] = 7, letter A is drawn as picture I7 and chosen with Lx8 beside it;
// B ... G then belong to Lx1 ... Lx6.
void PlayerActionsTest::letterAIsChosenWithTheSelectorBesideItsPicture()
{
    form_->gameState().symbolOrder = {7, 0, 1, 2, 3, 4, 5, 6, 8, 9};
    const std::array<DigitSelector*, 6> lettersBtoG = {form_->Lx1, form_->Lx2, form_->Lx3,
                                                       form_->Lx4, form_->Lx5, form_->Lx6};
    for (std::size_t k = 0; k < lettersBtoG.size(); ++k)
        lettersBtoG[k]->setValue(zb::digitOf(KeyOfPuzzle1, static_cast<int>(k) + 1));
    QVERIFY(boxes_.empty());

    form_->Lx8->setFocus();
    for (int step = zb::UnsetDigit; step > 3; --step)
        QTest::keyClick(form_->Lx8, Qt::Key_Down);
    QCOMPARE(form_->Lx8->text(), QStringLiteral("3"));
    QCOMPARE(boxes_.size(), std::size_t{1});
    QCOMPARE(form_->I7->geometry().left() + 48, form_->Lx8->geometry().left());
}

void PlayerActionsTest::clockLabel_data()
{
    QTest::addColumn<int>("hints");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qint64>("wallClockStepMs");
    QTest::addColumn<QString>("shown");
    const auto ms = [](auto d) { return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); };
    QTest::newRow("at the start") << 0 << qint64{0} << qint64{0} << QStringLiteral("00:00");
    QTest::newRow("past the hour, minutes go on") << 0 << ms(61min + 5s) << ms(61min + 5s) << QStringLiteral("61:05");
    QTest::newRow("seconds are cut, not rounded") << 0 << ms(59min + 59999ms) << ms(59min + 59999ms) << QStringLiteral("59:59");
    QTest::newRow("two hints, then 5 min 30 s") << 2 << ms(5min + 30s) << ms(5min + 30s) << QStringLiteral("09:30");
    // Started at 23:58:00 by the wall clock, which reads 00:01:00 of the next day three
    // minutes later; the clock counts the three minutes the game ran.
    QTest::newRow("across midnight") << 0 << ms(3min) << ms(3min) << QStringLiteral("03:00");
    // The wall clock is set back an hour (or jumps a day ahead) while the game runs.
    QTest::newRow("wall clock set back an hour") << 0 << ms(3min) << ms(3min - 1h) << QStringLiteral("03:00");
    QTest::newRow("wall clock a day ahead") << 0 << ms(3min) << ms(3min + 24h) << QStringLiteral("03:00");
    QTest::newRow("three hours") << 0 << ms(3h) << ms(3h) << QStringLiteral("180:00");
}

void PlayerActionsTest::clockLabel()
{
    QFETCH(int, hints);
    QFETCH(qint64, elapsedMs);
    QFETCH(qint64, wallClockStepMs);
    QFETCH(QString, shown);
    for (int hint = 0; hint < hints; ++hint)
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
    fakeNow_ += std::chrono::milliseconds(elapsedMs);
    wallNow_ += std::chrono::milliseconds(wallClockStepMs);
    // Timer1 ticks on its own every 50 ms.
    QTRY_COMPARE(form_->Label6->text(), shown);
}

void PlayerActionsTest::clockStaysStoppedAfterTheCongratulation()
{
    fakeNow_ += 10s;
    QTRY_COMPARE(form_->Label6->text(), QStringLiteral("00:10"));
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    fakeNow_ += 5min;
    QTest::qWait(150);
    QCOMPARE(form_->Label6->text(), QStringLiteral("00:10"));
}

// A hint costs its 2 minutes also while the clock stands; a catalogue load lets the clock run
// on from the same start, and then they show.
void PlayerActionsTest::penaltiesWhileStoppedShowWhenTheClockRunsAgain()
{
    fakeNow_ += 10s;
    setPuzzle1LettersExcept(-1);
    QCOMPARE(boxes_.size(), std::size_t{1});
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    fakeNow_ += 20s;
    loadCatalogueNumber(2);
    QTRY_COMPARE(form_->Label6->text(), QStringLiteral("02:30"));
}

// Unticked, the board shows pictures only, so a new digit leaves it as it is; ticking then
// shows every chosen digit in the cells of its letter.
void PlayerActionsTest::uncheckedZiffernZeigenDoesNotRedraw()
{
    form_->FormActivate(); // the pictures, whether or not the platform activated the window
    QTest::mouseClick(form_->CB1, Qt::LeftButton);
    QVERIFY(!form_->CB1->isChecked());
    const QImage picturesOnlyImage = boardOnScreen(*form_);
    const PaintCount boardPaints(form_->PB1);

    setLetter(0, 3);
    setLetter(5, 8);
    QCOMPARE(boardPaints.count, 0);

    QTest::mouseClick(form_->CB1, Qt::LeftButton);
    QVERIFY(form_->CB1->isChecked());
    const QImage withDigits = boardOnScreen(*form_);
    QVERIFY(withDigits != picturesOnlyImage);

    const zb::BoardLayout layout = zb::layoutBoard(form_->gameState().board, form_->gameState().columnWidths,
                                                   form_->PB1->width(), form_->PB1->height());
    int changedCells = 0;
    for (const zb::BoardItem& item : layout.items) {
        const QRect cell(item.x, item.y, zb::CellPitch, zb::CellPitch);
        const bool changed = withDigits.copy(cell) != picturesOnlyImage.copy(cell);
        const bool hasDigit = item.kind == zb::BoardItemKind::WordCharacter
            && (item.character == 'A' || item.character == 'F');
        QCOMPARE(changed, hasDigit);
        changedCells += changed ? 1 : 0;
    }
    // A in "AB"; F in "DEF", "CF" and "GBF".
    QCOMPARE(changedCells, 4);

    // Ticked, every change redraws at once.
    setLetter(1, 2);
    QVERIFY(boardOnScreen(*form_) != withDigits);
}

QTEST_MAIN(PlayerActionsTest)
#include "test_player_actions.moc"
