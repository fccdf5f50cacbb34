// The main window, built for real offscreen: its controls and start-up state, the pictures,
// Esc and Enter, the digit selectors and the word fields.
#include "window_checks.h"

#include "tests/support/board_records.h"
#include "render/picture_names.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <tuple>
#include <utility>
#include <vector>

// Runs the real main window through Qt Test and checks its state, layout, focus, pictures, keys
// and fields. Qt Test calls each private slot as a test, except that a slot ending in _data only
// fills the rows for the test of the same name, which then runs once per row and reads it with
// QFETCH. The class has no fields: each test makes its own window, so none relies on what another
// left behind. Tests that need focus, activation or painted pixels use shownWindow(), while those
// that only read or set values build an OpenWindow directly. Expected cell texts come from the
// catalogue in the source tree through the helpers, not from the window.
class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithPuzzleOne();
    void windowAndControlsHaveTheirPlaces();
    void tabOrderAndFirstFocus();
    void picturesLoadOnActivation();
    void picturesReloadOnEveryActivation();
    void escClosesFromEveryControl_data();
    void escClosesFromEveryControl();
    void escKeepsTheWindowWhileTheSolverRuns();
    void enterReachesItsCommandFromEveryControl_data();
    void enterReachesItsCommandFromEveryControl();
    void digitSelectorSteps_data();
    void digitSelectorSteps();
    void digitSelectorKeepsWithinRange();
    void digitSelectorArrowButtonsStep_data();
    void digitSelectorArrowButtonsStep();
    void theWheelLeavesTheDigitSelectors_data();
    void theWheelLeavesTheDigitSelectors();
    void comingBackFromAnotherProgramLoadsNoPictures();
    void anUnreadablePictureEndsTheLoadingThere();
    void wordFieldsTypeCapitals_data();
    void wordFieldsTypeCapitals();
};

void TestWindow::startsWithPuzzleOne()
{
    // The two clock readings enclose the construction, so the start time can be checked without a
    // tolerance. They have to stay directly around the window's declaration.
    const auto before = zb::GameClock::now();
    OpenWindow w;
    const auto after = zb::GameClock::now();
    // The helper skips the record's first line: for n = 1 it starts at index (1 - 1) *
    // CatalogueRecordLength + 1 = 1 and takes the fifteen cells plus the key.
    const QStringList record = recordLines(1);

    // Only the cells are compared here, so the key at the end is cut off. This check has to come
    // before boardOfRecord: with an unreadable catalogue the list is empty and the test ends here,
    // whereas boardOfRecord would index into an empty list.
    QCOMPARE(cellFieldTexts(w), record.mid(0, zb::RecordCellCount));
    QCOMPARE(w.gameState().solutionKey, std::string("3247681:::"));
    QVERIFY(w.gameState().board == boardOfRecord(1));
    QCOMPARE(w.gameState().columnWidths, (zb::ColumnWidths{3, 2, 3}));
    // No particular order is expected, only that the symbols form a permutation.
    QVERIFY(zb::test::isPermutation(w.gameState().symbolOrder));
    QVERIFY(!w.loadingGuard());
    QVERIFY(w.solverIdle());
    QVERIFY(w.gameState().startTime >= before && w.gameState().startTime <= after);
    for (const DigitSelector* selector : selectors(w)) {
        QCOMPARE(selector->value(), zb::UnsetDigit);
        // The selector's text differs from its number in one case: 0 to 9 show as themselves, the
        // unset value 10 shows as A.
        QCOMPARE(selector->text(), QStringLiteral("A"));
    }
    QCOMPARE(w.rx2->value(), 1);
    QCOMPARE(w.rx2->minimum(), 1);
    QCOMPARE(w.rx2->maximum(), 32);
    QCOMPARE(w.LB3->count(), 0);
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 50);
    QCOMPARE(w.Timer1->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(w.Label6->text(), QStringLiteral("00:00"));
    QCOMPARE(w.L35->text(), QStringLiteral("-"));
    QVERIFY(w.CB1->isChecked());
}

void TestWindow::windowAndControlsHaveTheirPlaces()
{
    const auto w = shownWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Zahlenbild"));
    QCOMPARE(w->size(), QSize(887, 496));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Centred up to the platform's frame, which is unknown before the window is shown.
    const QPoint offCentre = w->geometry().center() - w->screen()->availableGeometry().center();
    // The offset is summed over both axes: (3, -4) gives 7 and passes, (5, 4) gives 9 and fails.
    // The message prints the offset, since a bare failure would not show the direction.
    QVERIFY2(offCentre.manhattanLength() <= 8, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    // The parts must tile the window exactly: 1 + 886 = 887 is its width, the board ends at 32 +
    // 336 = 368 where Panel4 starts, and 368 + 128 = 496 is its height. Moving one of them means
    // changing its neighbours as well.
    QCOMPARE(w->PB1->size(), QSize(886, 336));
    QCOMPARE(w->PB1->mapTo(w.get(), QPoint(0, 0)), QPoint(1, 32));
    QCOMPARE(w->Panel4->mapTo(w.get(), QPoint(0, 0)), QPoint(1, 368));
    QCOMPARE(w->Panel4->size(), QSize(886, 128));
    // geometry() is relative to the control's parent, unlike the mapTo() positions above, which
    // are relative to the window.
    QCOMPARE(w->Button1->geometry(), QRect(24, 16, 113, 25));
    QCOMPARE(w->Button2->geometry(), QRect(24, 48, 113, 25));
    QCOMPARE(w->rx2->geometry(), QRect(88, 84, 49, 22));
    QCOMPARE(w->Button1->text(), QStringLiteral("Neue Aufgabe"));
    QCOMPARE(w->Button2->text(), QStringLiteral("Hilfe geben"));
    QCOMPARE(w->Label2->text(), QStringLiteral("Beispiel"));
    QCOMPARE(w->CB1->text(), QStringLiteral("Ziffern zeigen"));
    QCOMPARE(w->Label1->text(), QStringLiteral("Zahlenbild-Aufgabe"));
    QCOMPARE(w->Label7->text(), QStringLiteral("Zeit"));
    // Five columns of two pairs, each selector 48 pixels right of its picture.
    const std::vector<DigitSelector*> digitSelectors = selectors(*w);
    const std::array<QLabel*, 10> pictures = {w->I0, w->I1, w->I2, w->I3, w->I4,
                                               w->I5, w->I6, w->I7, w->I8, w->I9};
    for (int k = 0; k < 10; ++k) {
        // k / 2 is the column and an even k the upper row. For k = 5, x = 192 + 136 * 2 = 464 in
        // the lower row, so the picture sits at (464, 62) and its selector at (512, 66).
        const int x = 192 + 136 * (k / 2);
        const bool upper = k % 2 == 0;
        QCOMPARE(pictures[static_cast<std::size_t>(k)]->pos(), QPoint(x, upper ? 20 : 62));
        QCOMPARE(digitSelectors[static_cast<std::size_t>(k)]->geometry(),
                 QRect(x + 48, upper ? 26 : 66, 48, 28));
        QVERIFY(pictures[static_cast<std::size_t>(k)]->isVisible());
    }
    // What the player never sees.
    QVERIFY(!w->zahlo->isVisible());
    QVERIFY(!w->E4->isVisible());
    QVERIFY(!w->LB3->isVisible());
    QVERIFY(!w->LB5->isVisible());
    for (const QLabel* holder : {w->I10, w->I11, w->I12, w->I13, w->I14})
        QVERIFY(!holder->isVisible());
    QVERIFY(w->findChild<QAction*>(QStringLiteral("M3")) != nullptr);
    QVERIFY(w->findChild<QAction*>(QStringLiteral("M4")) != nullptr);

    // The left edge: one white pixel column with a light grey piece from 175 to 295.
    QCOMPARE(w->Panel8->geometry(), QRect(0, 0, 1, 496));
    QCOMPARE(w->panel9->geometry(), QRect(0, 296, 1, 200));
    QCOMPARE(w->Panel10->geometry(), QRect(0, 0, 1, 296));
    // The parent matters because Panel11's geometry is relative to it: y = 175 is also the
    // window's row 175 only because Panel10 starts at the window's top. The piece ends at 175 +
    // 121 = 296, exactly where panel9 takes over.
    QCOMPARE(w->Panel11->parentWidget(), static_cast<QWidget*>(w->Panel10));
    QCOMPARE(w->Panel11->geometry(), QRect(0, 175, 1, 121));
    // One picture of the whole window serves all the pixel checks below. They use window
    // coordinates as image coordinates, which holds at a device pixel ratio of 1.
    const QImage shown = w->grab().toImage();
    const QColor white(255, 255, 255);
    const QColor lightGrey(240, 240, 240);
    // The rows are taken in pairs on both sides of each border, 174 and 175, then 295 and 296, so
    // a shift by a single pixel is noticed.
    for (const auto& [y, colour] : std::vector<std::pair<int, QColor>>{
             {0, white}, {174, white}, {175, lightGrey}, {295, lightGrey}, {296, white}, {495, white}})
        QCOMPARE(shown.pixelColor(0, y), colour);
    // The top strip and the board white, the bottom strip light grey.
    QCOMPARE(shown.pixelColor(300, 20), white);
    QCOMPARE(shown.pixelColor(6, 373), lightGrey);
    QCOMPARE(shown.pixelColor(880, 490), lightGrey);

    // Fonts in pixels: the window's Verdana 12 unless a control names its own.
    const std::vector<std::tuple<QWidget*, int, bool>> fonts = {
        {w.get(), 12, false}, {w->Label7, 12, false}, {w->Button1, 12, false}, {w->rx2, 12, false},
        {w->Label1, 13, true}, {w->Label2, 13, false}, {w->Label6, 12, true}, {w->Lx1, 19, true},
        {w->Lx10, 19, true}, {w->E4, 13, true}, {w->E18, 13, true},
        {w->LB3, 13, false}, {w->LB5, 13, false}};
    for (const auto& [control, pixels, bold] : fonts) {
        QCOMPARE(control->font().family(), QStringLiteral("Verdana"));
        // Qt reports -1 here for a font sized in points, so this also checks that the size was
        // given in pixels.
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
    }
    // The heading in navy, the clock in red: their glyphs hold pixels of exactly that colour.
    const auto showsColour = [&shown, &w](QWidget* label, const QColor& colour) {
        const QRect area(label->mapTo(w.get(), QPoint(0, 0)), label->size());
        // bottom() and right() of a QRect are the last row and column inside it, hence the
        // inclusive bounds.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shown.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    QVERIFY(showsColour(w->Label1, QColor(0, 0, 128)));
    QVERIFY(showsColour(w->Label6, QColor(255, 0, 0)));
    // The counter-check: a label without red must not be reported, otherwise the search would
    // prove nothing about the clock.
    QVERIFY(!showsColour(w->Label7, QColor(255, 0, 0)));
}

void TestWindow::tabOrderAndFirstFocus()
{
    const auto w = shownWindow();
    QCOMPARE(focusedControl(), static_cast<QWidget*>(w->Lx1));
    // The list starts with the control after Lx1, which already has the focus, and ends with Lx1,
    // so the fourteen Tab presses also prove that the order closes into a ring.
    const std::vector<QWidget*> order = {w->Lx2, w->Lx3, w->Lx4, w->Lx5, w->Lx6, w->Lx7,
                                         w->Lx8, w->Lx9, w->Lx10, w->rx2, w->Button1,
                                         w->Button2, w->CB1, w->Lx1};
    for (QWidget* expected : order) {
        // The receiver is looked up anew for each press, because the previous Tab moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), expected);
    }
}

void TestWindow::picturesLoadOnActivation()
{
    // Built without being shown, so that the state before the first activation can be seen.
    OpenWindow w;
    // Not yet active: no pictures.
    QVERIFY(w.I0->pixmap().isNull());
    w.show();
    w.activateWindow();
    // Waiting runs the event loop, and the activation that loads the pictures arrives through it.
    // Without the wait the holders could still be empty.
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // The position in this array is also the number passed to pictureResource below, so the order
    // must not change.
    const std::array<QLabel*, 15> holders = {w.I0, w.I1, w.I2, w.I3, w.I4, w.I5, w.I6, w.I7,
                                              w.I8, w.I9, w.I10, w.I11, w.I12, w.I13, w.I14};
    for (std::size_t k = 0; k < holders.size(); ++k) {
        const QLabel* holder = holders[k];
        const QPixmap picture = holder->pixmap();
        QVERIFY2(!picture.isNull(), qPrintable(holder->objectName()));
        // Picture 6 is the one with a size of its own, and its holder must shrink to it instead of
        // keeping 35 by 35.
        const QSize expected = k == 6 ? QSize(33, 31) : QSize(35, 35);
        QCOMPARE(picture.size(), expected);
        QCOMPARE(holder->size(), expected);
        // I0 ... I9 show the strip through every pixel of their background colour (the
        // bottom-left pixel's); the operators do not. Every other pixel is the GIF's own, as
        // Qt's reader sees it.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        // Both images are brought to the same 32-bit format, so that their pixel values can be
        // compared directly.
        const QImage gif = QImage(zb::pictureResource(static_cast<int>(k), "gif"))
                               .convertToFormat(QImage::Format_ARGB32);
        const QRgb background = gif.pixel(0, gif.height() - 1);
        QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), k < 10 ? 0 : 255);
        for (int y = 0; y < gif.height(); ++y)
            for (int x = 0; x < gif.width(); ++x) {
                // In the first ten pictures each pixel of the background colour must become fully
                // transparent, value 0, even inside the figure. From k = 10 on the same pixel
                // keeps the GIF's colour.
                const bool clear = k < 10 && gif.pixel(x, y) == background;
                QCOMPARE(image.pixel(x, y), clear ? QRgb{0} : gif.pixel(x, y));
            }
    }
}

void TestWindow::picturesReloadOnEveryActivation()
{
    const auto w = shownWindow();
    // A pixmap's cache key identifies its data, so a newly loaded picture has a new key even when
    // it looks the same.
    const qint64 first = w->I6->pixmap().cacheKey();
    // A second window of the same application; a window that stands for another program behaves
    // differently, see comingBackFromAnotherProgramLoadsNoPictures.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Losing the activation must not load anything; only the return below does.
    QCOMPARE(w->I6->pixmap().cacheKey(), first);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QVERIFY(w->I6->pixmap().cacheKey() != first);
    QCOMPARE(w->I6->size(), QSize(33, 31));
}

void TestWindow::escClosesFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    // The names serve both as row titles and as object names for findChild, so they must match the
    // controls' objectName exactly.
    for (const char* name : {"Lx1", "Lx7", "Lx10", "rx2", "Button1", "Button2", "CB1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindow::escClosesFromEveryControl()
{
    QFETCH(QString, control);
    const auto w = shownWindow();
    w->findChild<QWidget*>(control)->setFocus();
    QCOMPARE(focusedControl()->objectName(), control);
    // The spy has to exist before the key is pressed, since it records only signals sent after its
    // creation.
    QSignalSpy esc(w->M3, &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(esc.count(), 1);
    // Closing hides the window but does not destroy it, so it can still be asked through w.
    QVERIFY(!w->isVisible());
}

// Esc waiting while Enter starts a run is handled at the run's first dispatch point: it stops
// the run, which then lists no solution of puzzle 1 (its solution comes after that point),
// and the window stays open.
void TestWindow::escKeepsTheWindowWhileTheSolverRuns()
{
    const auto w = shownWindow();
    w->Button2->setFocus();
    QWidget* focus = QApplication::focusWidget();
    // Posted events only wait in the queue, which takes ownership of them, hence the new.
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(focus, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    // keyClick delivers its key directly, ahead of the queue, so Return starts the run while Esc
    // is still waiting. Sending Esc with keyClick as well would close the window before a run
    // could begin.
    QTest::keyClick(focus, Qt::Key_Return);

    QVERIFY(w->isVisible());
    QVERIFY(w->solverIdle());
    // The header and the end line, no solution between them.
    QCOMPARE(w->LB3->count(), 2);
    // The percentage ends at 100 although the run was cut short.
    QCOMPARE(w->L35->text(), QStringLiteral("100 %"));
    QCOMPARE(w->gameState().solutionKey, std::string("3247681:::"));
}

void TestWindow::enterReachesItsCommandFromEveryControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Both Enter keys are tried on each control. They are stored as int because QFETCH needs the
    // very type the column was declared with.
    for (const char* name : {"Lx1", "Lx10", "rx2", "Button1", "Button2", "CB1"}) {
        QTest::addRow("%s Return", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Enter);
    }
}

void TestWindow::enterReachesItsCommandFromEveryControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    const auto w = shownWindow();
    w->findChild<QWidget*>(control)->setFocus();
    QCOMPARE(focusedControl()->objectName(), control);
    QSignalSpy enter(w->M4, &QAction::triggered);
    QSignalSpy button1(w->Button1, &QPushButton::clicked);
    QSignalSpy button2(w->Button2, &QPushButton::clicked);
    QSignalSpy checkBox(w->CB1, &QCheckBox::clicked);
    // Taken before the key press, to show afterwards that Enter neither typed into a field nor
    // loaded another puzzle.
    const QStringList fields = cellFieldTexts(*w);

    // A real keypad Enter arrives with the keypad modifier, Return without one, and the action has
    // to answer to both forms.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(enter.count(), 1);
    // The focused control never saw the key.
    QCOMPARE(button1.count(), 0);
    QCOMPARE(button2.count(), 0);
    QCOMPARE(checkBox.count(), 0);
    QCOMPARE(w->rx2->text(), QStringLiteral("1"));
    QCOMPARE(cellFieldTexts(*w), fields);
    QVERIFY(w->isVisible());
}

void TestWindow::digitSelectorSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("shown");
    // The range ends at 0 and at 10, which shows as A, and does not wrap round at either end.
    QTest::newRow("up at A changes nothing") << 10 << int(Qt::Key_Up) << 10 << "A";
    QTest::newRow("down at A shows 9") << 10 << int(Qt::Key_Down) << 9 << "9";
    QTest::newRow("up at 9 shows A") << 9 << int(Qt::Key_Up) << 10 << "A";
    QTest::newRow("down at 0 changes nothing") << 0 << int(Qt::Key_Down) << 0 << "0";
    QTest::newRow("up at 0 shows 1") << 0 << int(Qt::Key_Up) << 1 << "1";
    // A digit is refused even though it lies within the range; the value can be stepped but not
    // typed.
    QTest::newRow("typing a digit is refused") << 10 << int(Qt::Key_5) << 10 << "A";
    QTest::newRow("typing a letter is refused") << 4 << int(Qt::Key_B) << 4 << "4";
    QTest::newRow("Backspace deletes nothing") << 4 << int(Qt::Key_Backspace) << 4 << "4";
    // The page keys normally move a spin box by ten steps, which would take A to 0 and both 0 and
    // 4 to A. These rows require that they do nothing.
    QTest::newRow("Page Down at A changes nothing") << 10 << int(Qt::Key_PageDown) << 10 << "A";
    QTest::newRow("Page Up at 0 changes nothing") << 0 << int(Qt::Key_PageUp) << 0 << "0";
    QTest::newRow("Page Up at 4 changes nothing") << 4 << int(Qt::Key_PageUp) << 4 << "4";
}

void TestWindow::digitSelectorSteps()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    QFETCH(QString, shown);
    const auto w = shownWindow();
    // The start value is set before the spy is made, so this change is not counted.
    w->Lx1->setValue(start);
    w->Lx1->setFocus();
    QSignalSpy changes(w->Lx1, &QSpinBox::valueChanged);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
    QCOMPARE(w->Lx1->value(), expected);
    QCOMPARE(w->Lx1->text(), shown);
    // A step must announce itself exactly once: from 10 to 9 gives one signal, while Up at 10
    // gives none.
    QCOMPARE(changes.count(), start == expected ? 0 : 1);
}

void TestWindow::digitSelectorKeepsWithinRange()
{
    OpenWindow w;
    QSignalSpy changes(w.Lx2, &QSpinBox::valueChanged);
    w.Lx2->setValue(zb::UnsetDigit); // already shown: no change event
    QCOMPARE(changes.count(), 0);
    // Values outside the range are pulled to its nearest end: 11 becomes 10, which is already set
    // and sends nothing, and -1 becomes 0, which sends the one signal counted at the end.
    w.Lx2->setValue(11);
    QCOMPARE(w.Lx2->value(), zb::UnsetDigit);
    w.Lx2->setValue(-1);
    QCOMPARE(w.Lx2->value(), 0);
    QCOMPARE(w.Lx2->text(), QStringLiteral("0"));
    QCOMPARE(changes.count(), 1);
}

void TestWindow::digitSelectorArrowButtonsStep_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");
    QTest::newRow("down button at A") << 10 << false << 9;
    QTest::newRow("up button at 9") << 9 << true << 10;
    QTest::newRow("up button at A changes nothing") << 10 << true << 10;
    QTest::newRow("down button at 0 changes nothing") << 0 << false << 0;
}

// The text is read-only, the arrow buttons are not.
void TestWindow::digitSelectorArrowButtonsStep()
{
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);
    const auto w = shownWindow();
    DigitSelector* selector = w->Lx8;
    selector->setValue(start);
    // The place of the button is asked from the style with the selector's own size, so the click
    // does not depend on fixed coordinates.
    const QRect button = arrowButton(*selector, up);
    // Without a valid rectangle its centre would be a meaningless point, and the rows that expect
    // no change would pass without a button being hit.
    QVERIFY(button.isValid());
    QSignalSpy changes(selector, &QSpinBox::valueChanged);
    QTest::mouseClick(selector, Qt::LeftButton, {}, button.center());
    QCOMPARE(selector->value(), expected);
    QCOMPARE(changes.count(), start == expected ? 0 : 1);
}

// The selectors step only with their arrows and the Up and Down keys.
void TestWindow::theWheelLeavesTheDigitSelectors_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("notches");
    QTest::newRow("up at 4") << 4 << 1;
    QTest::newRow("down at A") << 10 << -1;
    // -2 does not mean two notches; it marks the row with Ctrl. The test turns it into one notch
    // down with the modifier held, which would normally make a spin box take ten steps.
    QTest::newRow("down at 4 with Ctrl") << 4 << -2;
}

void TestWindow::theWheelLeavesTheDigitSelectors()
{
    QFETCH(int, start);
    QFETCH(int, notches);
    const auto w = shownWindow();
    w->Lx3->setValue(start);
    QSignalSpy changes(w->Lx3, &QSpinBox::valueChanged);
    const QPoint centre = w->Lx3->rect().center();
    const Qt::KeyboardModifiers modifiers = notches == -2 ? Qt::ControlModifier : Qt::NoModifier;
    // 120 is the angle Qt reports for one notch of an ordinary wheel, positive when turned away
    // from the user.
    QWheelEvent wheel(centre, w->Lx3->mapToGlobal(centre), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and leaves ownership with the caller, so the event may live on
    // the stack.
    QApplication::sendEvent(w->Lx3, &wheel);
    QCOMPARE(w->Lx3->value(), start);
    // The value alone would miss a step that was taken and then undone.
    QCOMPARE(changes.count(), 0);
}

// Leaving the game for another program and coming back is no activation after another window
// of the game: the pictures stay as they are.
void TestWindow::comingBackFromAnotherProgramLoadsNoPictures()
{
    const auto w = shownWindow();
    const qint64 first = w->I6->pixmap().cacheKey();
    // A bare platform window stands for another program: the game has no active window then.
    QWindow otherProgram;
    otherProgram.resize(50, 50);
    otherProgram.show();
    otherProgram.requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(&otherProgram));
    // Confirms the situation the test depends on. Were another widget window of the game active
    // here, coming back would load the pictures anew.
    QVERIFY(QApplication::activeWindow() == nullptr);
    QVERIFY(!w->isActiveWindow());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QCOMPARE(w->I6->pixmap().cacheKey(), first);
}

// The holders before the broken picture take their new pictures, it and the ones after it
// keep theirs, and the reason goes to standard error.
void TestWindow::anUnreadablePictureEndsTheLoadingThere()
{
    // The built-in resources cannot be altered, so the test works on copies. The folder is deleted
    // with this object and therefore has to outlive the reload.
    QTemporaryDir folder;
    // The names stand in the order of the picture holders, so that an index into this list is also
    // the holder's number; zr5 is holder 5.
    const QStringList names = {"zr0", "zr1", "zr2", "zr3", "zr4", "zr5", "zr6", "zr7",
                               "zr8", "zr9", "zrp", "zrm", "zrv", "zrg", "zrd"};
    for (const QString& name : names)
        QVERIFY(QFile::copy(QStringLiteral(":/pictures/%1.gif").arg(name), folder.filePath(name + ".gif")));
    QFile broken(folder.filePath(QStringLiteral("zr5.gif")));
    // Files copied out of the resources are read-only, and opening one for writing would fail
    // without this.
    QVERIFY(broken.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text starts like a GIF but has no image data, so the file exists and can be opened, yet
    // yields no picture.
    broken.write("GIF89a, but nothing after it");
    broken.close();

    const auto w = shownWindow();
    std::vector<qint64> before;
    for (int k = 0; k < names.size(); ++k)
        before.push_back(w->pictureHolder(k)->pixmap().cacheKey());
    // Set only after the first activation, which loaded the intact pictures whose keys are
    // recorded above.
    w->setPictureFolder(folder.path());
    // Must be announced before the reload. The test also fails if the warning does not come, so
    // this checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^zahlenbild: Bild .*zr5\\.gif kann nicht gelesen werden")));
    // Going to another window of the application and back is what triggers the reload from the new
    // folder.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));

    for (int k = 0; k < names.size(); ++k) {
        const QLabel* holder = w->pictureHolder(k);
        // Holders 0 to 4 must have new keys, 5 to 14 the old ones: for k = 4 both sides are true,
        // for k = 5 both are false.
        QCOMPARE(holder->pixmap().cacheKey() != before[static_cast<std::size_t>(k)], k < 5);
        QCOMPARE(holder->size(), k == 6 ? QSize(33, 31) : QSize(35, 35));
    }
}

// The nine word fields turn typed letters into capitals; the operator fields do not.
void TestWindow::wordFieldsTypeCapitals_data()
{
    // Positions count from 1 in record order, and the field's number is the position plus 3: 1 is
    // E4, 8 is E11, 15 is E18.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("E4") << 1 << "ab" << "AB";
    QTest::newRow("E18, capitals stay") << 15 << "jAc" << "JAC";
    QTest::newRow("E11, digits stay") << 8 << "b7" << "B7";
    QTest::newRow("E5, an operator field") << 2 << "x" << "x";
}

void TestWindow::wordFieldsTypeCapitals()
{
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    OpenWindow w;
    QLineEdit* field = w.cellField(position);
    // The field already holds a text of the first puzzle, which would otherwise mix with the typed
    // letters.
    field->clear();
    QTest::keyClicks(field, typed);
    QCOMPARE(field->text(), text);
    // RecordOrder counts from 0, so position 15 is entry 14. It gives the board cell that belongs
    // to the field.
    const zb::CellPos pos = zb::RecordOrder[static_cast<std::size_t>(position - 1)];
    // The typed text must reach the game's board in the same form as the field shows it: "jAc" has
    // to be stored as "JAC", not only displayed so.
    QCOMPARE(QString::fromStdString(w.gameState().board.cell(pos)), text);
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
