// The rules at hand on the real window: German tooltips on the commands, the selectors and
// the clock, and F1, which opens the modal box "Spielregeln" from every control and behaves
// like the congratulation box.
#include "open_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A copy of what the timer read while the box was open. By the time a test looks, the box has been
// closed, so the tests compare this record and not the widget.
struct ShownBox {
    QString title;
    QString text;
    QPoint centre;
};

} // namespace

// For each test and data row init empties boxes_ and starts closer_. F1 then holds the key click
// in the box's own event loop until a tick of closer_ has recorded and closed the box, so a test
// can check boxes_ as soon as the click returns. With the timer stopped the click would hang.
class TestRulesAtHand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
        // The box opens inside the key press; a timer that waits for it closes it.
        closer_.setInterval(10);
        connect(&closer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks also come while no modal widget is open or one of another type is; the cast
            // gives null for both.
            if (box == nullptr)
                return;
            // Must come before the click that closes the box. The geometry of a top-level window
            // is in screen coordinates, so its centre can be compared with the screen's.
            boxes_.append({box->windowTitle(), box->text(), box->geometry().center()});
            box->button(QMessageBox::Ok)->click();
        });
    }

    void init()
    {
        // Each F1 test expects exactly one box; records left from an earlier row would break that
        // count.
        boxes_.clear();
        closer_.start();
    }

    void cleanup() { closer_.stop(); }

    void tooltipsSayWhatEachControlDoes_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("words");
        QTest::newRow("Hilfe geben") << "Button2" << "Ziffer auf. Kostet 2 Minuten";
        QTest::newRow("Neue Aufgabe") << "Button1" << "neue, zufällige Aufgabe";
        QTest::newRow("Beispiel") << "rx2" << "1 bis 32";
        QTest::newRow("its caption") << "Label2" << "1 bis 32";
        QTest::newRow("first selector") << "Lx1" << "Bild links daneben";
        QTest::newRow("last selector") << "Lx10" << "„A“ heißt: keine Ziffer";
        QTest::newRow("the clock") << "Label6" << "Ein Hinweis kostet 2 Minuten, ein Tipp (F2) 1 Minute je Stufe, die Lösungssuche (Eingabetaste) 10 Minuten";
        QTest::newRow("its caption Zeit") << "Label7" << "gebrauchte Zeit";
    }

    void tooltipsSayWhatEachControlDoes()
    {
        QFETCH(QString, control);
        QFETCH(QString, words);
        OpenWindow w;
        const QWidget* widget = w.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        // Only the telling words are compared, so the rest of a tooltip may change; on failure the
        // whole tooltip is printed.
        QVERIFY2(widget->toolTip().contains(words), qPrintable(widget->toolTip()));
    }

    void f1ShowsTheRulesFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Lx1", "Lx10", "rx2", "Button1", "Button2", "CB1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // The focused control never sees the key; the box stands in the middle of the screen;
    // closing it activates the window again, which loads the pictures afresh.
    void f1ShowsTheRulesFromEveryControl()
    {
        QFETCH(QString, control);
        const auto w = shownWindow();
        // From the corner, a box centred on a window smaller than the screen would miss the check
        // of the centre below.
        w->move(0, 0);
        w->findChild<QWidget*>(control)->setFocus();
        // Without this check a control that refused the focus would go unnoticed, and the key
        // would be tried on another one.
        QCOMPARE(focusedControl()->objectName(), control);
        // A pixmap built anew gets a new key even when it looks the same, so a changed key shows a
        // reload.
        const qint64 picture = w->I3->pixmap().cacheKey();
        QSignalSpy button1(w->Button1, &QPushButton::clicked);
        QSignalSpy button2(w->Button2, &QPushButton::clicked);
        const QString number = w->rx2->text();
        const std::string key = w->gameState().solutionKey;
        const bool ticked = w->CB1->isChecked();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].title, QStringLiteral("Spielregeln"));
        const QPoint offCentre = boxes_[0].centre - w->screen()->availableGeometry().center();
        // Sum of the horizontal and vertical distance: 2 and 2 pass, 3 and 2 do not. The slack
        // absorbs the rounding of halved sizes.
        QVERIFY(offCentre.manhattanLength() <= 4);
        QCOMPARE(button1.count(), 0);
        QCOMPARE(button2.count(), 0);
        QCOMPARE(w->rx2->text(), number);
        QCOMPARE(w->CB1->isChecked(), ticked);
        QCOMPARE(w->gameState().solutionKey, key);
        QVERIFY(w->isVisible());
        // Activation arrives through the event loop some time after the box has closed, so this
        // and the next check wait for it.
        QTRY_VERIFY(w->isActiveWindow());
        QTRY_VERIFY(w->I3->pixmap().cacheKey() != picture);
    }

    void theRulesNameThePenaltiesAndTheKeys_data()
    {
        QTest::addColumn<QString>("words");
        QTest::newRow("one digit a picture") << "Jedes Bild steht für eine Ziffer von 0 bis 9";
        QTest::newRow("different pictures") << "verschiedene Bilder verschiedene Ziffern";
        QTest::newRow("hint") << "„Hilfe geben“ deckt eine fehlende oder falsche Ziffer auf: 2 Minuten.";
        QTest::newRow("solver") << "Die Eingabetaste lässt den Computer alle Lösungen suchen: 10 Minuten.";
        QTest::newRow("Esc") << "Esc – Spiel beenden";
        QTest::newRow("Enter") << "Eingabetaste – Lösungssuche starten oder anhalten";
        QTest::newRow("F1") << "F1 – diese Spielregeln";
    }

    void theRulesNameThePenaltiesAndTheKeys()
    {
        QFETCH(QString, words);
        const auto w = shownWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Also guards the index below: a failed comparison leaves the test before boxes_[0] is
        // read.
        QCOMPARE(boxes_.size(), 1);
        QVERIFY2(boxes_[0].text.contains(words), qPrintable(boxes_[0].text));
    }

    // Asking for the rules costs nothing and leaves the clock running.
    void theRulesChangeNothingOfTheGame()
    {
        const auto w = shownWindow();
        // A penalty moves the start time back, so an unchanged start time means that nothing was
        // charged.
        const auto start = w->gameState().startTime;
        w->Lx4->setValue(6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(w->gameState().startTime, start);
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->Lx4->value(), 6);
        // A tooltip on the window itself would also appear over each child that has none.
        QVERIFY(w->toolTip().isEmpty());
    }

private:
    QTimer closer_;
    QList<ShownBox> boxes_;
};

QTEST_MAIN(TestRulesAtHand)
#include "test_rules_at_hand.moc"
