// F2 "Tipp" on the real window, offscreen, driven as a player: digits chosen with the Down key
// on the selectors beside the pictures, F2, and the box closed with Return, Esc or its button.
// On catalogue puzzle 1 (AB × BC = DEF, GCC : BC = E, GDE − CF = GBF; columns AB + GCC = GDE,
// BC + BC = CF, DEF : E = GBF; A=3 B=2 C=4 D=7 E=6 F=8 G=1, H, I, J unused) one row a case,
// each sentence worked out by hand. The inline pictures are compared pixel by pixel with the
// masters of the pictures the puzzle shows for those letters. Run with the argument "scaled",
// the window is scaled by 2 and the pictures must be the masters at twice the pixels.
#include "open_window.h"

#include "model/keys.h"
#include "render/picture_masters.h"
#include "ui/tipp_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

#include <chrono>
#include <cstring>
#include <memory>

using namespace std::chrono_literals;

namespace {

const std::string KeyOfPuzzle1 = "3247681:::";

// What the Tipp box showed, taken while it was open.
struct ShownTipp {
    QString title;
    QString sentence;
    QString cost;
    QList<int> letters; // the pictures' letters, left to right
    QList<QRectF> boxes;
    QImage pixels; // the sentence as the screen shows it, in screen pixels
    QColor background;
    QRect frame;        // the box on the screen
    unsigned marks = 0; // the equations marked on the board while it is open
    QList<QRect> marked; // where they stand on the screen
    QRect screen;        // the screen's available area
    QString digitLine;   // the digit given, beside OK, and where it stands, unclipped
    QRect digitLineRect;
    bool digitLineWhole = false;
    QRect okRect;        // the button on the screen, unclipped
    bool okWhole = false;
    int scrollRange = 0; // how far the lines scroll
};

enum class Closing { Return, Escape, Button };

// The master of a picture as it must stand in a box of `side` logical pixels at `scale`:
// its own shape kept and centred, on the box's background.
QImage masterInBox(int holder, qreal side, int scale, const QColor& background)
{
    QSvgRenderer master(zb::pictureResource(holder, "svg"));
    const QSizeF shown = QSizeF(master.defaultSize()).scaled(side, side, Qt::KeepAspectRatio);
    QImage picture = zb::renderMaster(master, (shown * scale).toSize());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) == Qt::white)
                picture.setPixelColor(x, y, background);
    const int pixels = qRound(side * scale);
    QImage box(pixels, pixels, QImage::Format_RGB32);
    box.fill(background);
    QPainter(&box).drawImage(qRound((side - shown.width()) / 2) * scale, qRound((side - shown.height()) / 2) * scale,
                             picture);
    return box;
}

// Letters as a row writes them: "BCF" is {1, 2, 5}.
QList<int> lettersNamed(const QString& names)
{
    QList<int> letters;
    for (const QChar c : names)
        letters << c.unicode() - 'A';
    return letters;
}

} // namespace

// The window on catalogue puzzle 1 with a clock that stands still, and a timer that records and
// closes whatever box opens.
class TippWindow : public QObject {
    Q_OBJECT

protected:
    void openWindow()
    {
        tipps_.clear();
        messages_.clear();
        messageTexts_.clear();
        fakeNow_ = zb::GameClock::time_point{} + 1000h;
        window_ = std::make_unique<OpenWindow>();
        window_->setTimeSource([this] { return fakeNow_; });
        window_->FormCreate();
        QCOMPARE(window_->gameState().solutionKey, KeyOfPuzzle1);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        closer_.setInterval(10);
        connect(&closer_, &QTimer::timeout, this, &TippWindow::closeBox, Qt::UniqueConnection);
        closer_.start();
    }

    void closeWindow()
    {
        closer_.stop();
        window_.reset();
    }

    DigitSelector* selectorOf(int letter) const
    {
        return window_->digitSelector(zb::selectorNumberOf(window_->game().symbolOrder(), letter));
    }

    // Each digit of the guess with the Down key on the selector beside the letter's picture,
    // from "A" (10) down.
    void chooseDigits(const QString& guess)
    {
        for (int letter = 0; letter < zb::LetterCount; ++letter) {
            const int digit = zb::digitOf(guess.toStdString(), letter);
            for (int value = zb::UnsetDigit; digit >= 0 && value > digit; --value)
                QTest::keyClick(selectorOf(letter), Qt::Key_Down);
        }
    }

    std::array<int, zb::LetterCount> selectorValues() const
    {
        std::array<int, zb::LetterCount> values{};
        for (int k = 0; k < zb::LetterCount; ++k)
            values[static_cast<std::size_t>(k)] = window_->digitSelector(k + 1)->value();
        return values;
    }

    // To the control with the focus, once the window is active again after any box.
    void pressF2()
    {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    }

    std::unique_ptr<OpenWindow> window_;
    zb::GameClock::time_point fakeNow_;
    QList<ShownTipp> tipps_;
    QStringList messages_;
    QStringList messageTexts_;
    Closing closing_ = Closing::Return;

private:
    void closeBox()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            messages_ << message->windowTitle();
            messageTexts_ << message->text();
            message->button(QMessageBox::Ok)->click();
            return;
        }
        auto* box = qobject_cast<TippBox*>(modal);
        if (box == nullptr || !box->isVisible())
            return;
        tipps_.append(shown(*box));
        switch (closing_) {
        case Closing::Return: QTest::keyClick(box, Qt::Key_Return); break;
        case Closing::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Closing::Button: QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton); break;
        }
    }

    static ShownTipp shown(const TippBox& box)
    {
        TippSentence* sentence = box.sentences().front();
        ShownTipp tipp;
        tipp.title = box.windowTitle();
        tipp.sentence = box.letteredText();
        tipp.cost = box.findChild<QLabel*>("tippCost")->text();
        tipp.frame = box.frameGeometry();
        auto* window = static_cast<Tform10k*>(box.parentWidget());
        tipp.marks = window->markedEquations();
        for (int e = 0; e < 6; ++e)
            if (tipp.marks & (1u << e)) {
                const QRect rect = window->equationRect(e);
                tipp.marked << QRect(window->board()->mapToGlobal(rect.topLeft()), rect.size());
            }
        for (const zb::PlacedPicture& picture : sentence->text().pictures()) {
            tipp.letters << picture.picture;
            tipp.boxes << picture.box;
        }
        tipp.screen = window->screen()->availableGeometry();
        const auto onScreen = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
        const auto whole = [](const QWidget* w) { return w->visibleRegion().boundingRect() == w->rect(); };
        if (const TippSentence* line = box.digitLine()) {
            tipp.digitLine = line->letteredText();
            tipp.digitLineRect = onScreen(line);
            tipp.digitLineWhole = whole(line);
        }
        const auto* ok = box.findChild<QPushButton*>();
        tipp.okRect = onScreen(ok);
        tipp.okWhole = whole(ok);
        tipp.scrollRange = box.scrollArea()->verticalScrollBar()->maximum();
        tipp.pixels = sentence->grab().toImage().convertToFormat(QImage::Format_RGB32);
        tipp.pixels.setDevicePixelRatio(1);
        tipp.background = sentence->palette().color(QPalette::Window);
        return tipp;
    }

    QTimer closer_;
};

class TippTest : public TippWindow {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void tippFromTheSelectors_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<int>("minutes");

        // H stands in no word.
        QTest::newRow("unused picture") << ":::::::5::" << "H kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben."
                                        << "H" << 1;
        // A and D both 3; A is right.
        QTest::newRow("same digit")
            << "3::3::::::"
            << "A und D haben beide die 3, aber verschiedene Bilder sind verschiedene Ziffern; falsch ist sie bei D."
            << "ADD" << 1;
        // B 2 and C 4 right, F 9 wrong; BC + BC = CF is the only equation with all its digits,
        // and false; A2 · 24 ends on 8, never on 9. Its true result (48) is not told.
        // "Ziffern zeigen" is ticked: the equations stand with the digits the board shows.
        QTest::newRow("wrong equation")
            << ":24::9::::"
            << "24 + 24 = 49 stimmt nicht.\nF = 9 ist falsch: mit deinen richtigen Ziffern kann A2 · 24 = DE9 nicht stimmen."
            << "" << 1;
        // Nothing set: where E comes from (see the game's test of the choice).
        QTest::newRow("where to look") << "::::::::::"
                                       << "Als Nächstes lässt sich die Ziffer von E finden.\n"
                                          "Schau dir die Einerstelle von GDE − CF = GBF an."
                                       << "E" << 1;
        // Solved; the congratulation came first, and this Tipp is free.
        QTest::newRow("solved") << "3247681:::" << "Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen." << "" << 0;
    }

    void tippFromTheSelectors()
    {
        QFETCH(QString, guess);
        QFETCH(QString, sentence);
        QFETCH(QString, pictures);
        QFETCH(int, minutes);
        chooseDigits(guess);
        const auto values = selectorValues();
        const auto start = window_->gameState().startTime;
        QTRY_COMPARE(window_->findChild<QLabel*>("Label6")->text(), QStringLiteral("00:00"));

        pressF2();
        QCOMPARE(tipps_.size(), 1);
        const ShownTipp& tipp = tipps_[0];
        QCOMPARE(tipp.title, QStringLiteral("Tipp"));
        QCOMPARE(tipp.sentence, sentence);
        QVERIFY2(tipp.cost.startsWith(minutes == 1 ? QStringLiteral("Dieser Tipp kostet 1 Minute.")
                                                   : QStringLiteral("Dieser Tipp kostet nichts.")),
                 qPrintable(tipp.cost));
        QCOMPARE(tipp.letters, lettersNamed(pictures));
        checkPictures(tipp);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(window_->gameState().startTime, start - std::chrono::minutes(minutes));
        if (minutes > 0)
            QTRY_COMPARE(window_->findChild<QLabel*>("Label6")->text(), QStringLiteral("01:00"));
        QVERIFY(selectorValues() == values);
        QCOMPARE(window_->gameState().solutionKey, KeyOfPuzzle1);
        QTRY_VERIFY(window_->isActiveWindow());
    }

    // Return, Esc and the button close the box; none reaches the window: Return starts no
    // solver run (ten minutes more), Esc does not end the game.
    void theBoxClosesWithoutTheWindowsKeys_data()
    {
        QTest::addColumn<int>("closing");
        QTest::newRow("Return") << static_cast<int>(Closing::Return);
        QTest::newRow("Esc") << static_cast<int>(Closing::Escape);
        QTest::newRow("button") << static_cast<int>(Closing::Button);
    }

    void theBoxClosesWithoutTheWindowsKeys()
    {
        QFETCH(int, closing);
        closing_ = static_cast<Closing>(closing);
        const auto start = window_->gameState().startTime;
        pressF2();
        QCOMPARE(tipps_.size(), 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(window_->gameState().startTime, start - 1min);
        QCOMPARE(window_->LB3->count(), 0);
        QVERIFY(window_->isVisible());
        QTRY_VERIFY(window_->isActiveWindow());
    }

    // The box covers none of the marked equations, wherever the window is; the marks go when it
    // closes; F2 works from every control and clicks nothing; F1 still shows the rules afterwards.
    void theBoxLeavesTheMarkedEquationsVisible_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Lx1", "Lx10", "rx2", "Button1", "Button2", "CB1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void theBoxLeavesTheMarkedEquationsVisible()
    {
        QFETCH(QString, control);
        window_->move(30, 20);
        window_->findChild<QWidget*>(control)->setFocus();
        QCOMPARE(focusedControl()->objectName(), control);
        QSignalSpy newPuzzle(window_->Button1, &QPushButton::clicked);
        QSignalSpy hint(window_->Button2, &QPushButton::clicked);
        const QString number = window_->rx2->text();
        pressF2();
        QCOMPARE(tipps_.size(), 1);
        checkMarksUncovered(tipps_[0]);
        QCOMPARE(window_->markedEquations(), 0u);
        QCOMPARE(newPuzzle.count(), 0);
        QCOMPARE(hint.count(), 0);
        QCOMPARE(window_->rx2->text(), number);
        QTRY_VERIFY(window_->isActiveWindow());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(messages_, QStringList({QStringLiteral("Spielregeln")}));
        QCOMPARE(tipps_.size(), 1);
    }

    // The board names the level of the puzzle it shows: puzzle 1 needs one equation at a time
    // (units, sizes, digits given away); puzzle 3 the tens with the carry from the units.
    void theBoardNamesThePuzzlesLevel()
    {
        QCOMPARE(window_->PB1->toolTip(), QStringLiteral("Stufe leicht"));
        QTest::keyClick(window_->rx2, Qt::Key_Up);
        QTest::keyClick(window_->rx2, Qt::Key_Up);
        QCOMPARE(window_->rx2->value(), 3);
        QCOMPARE(window_->PB1->toolTip(), QStringLiteral("Stufe mittel"));
    }

    // F1 and the hint's tooltip tell of F2 and its price; the hint's words stay.
    void theRulesAndTheHintTellOfF2()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(messages_.size(), 1);
        const QString& rules = messageTexts_[0];
        QVERIFY2(rules.contains(QStringLiteral("„Hilfe geben“ deckt eine fehlende oder falsche Ziffer auf: 2 Minuten.\n"
                                               "F2 gibt einen Tipp: alle Fehler in den Ziffern auf einmal, oder wo die "
                                               "nächste Ziffer zu finden ist (1 Minute); F2 noch einmal zeigt den Weg und "
                                               "die Ziffer (1 Minute).")),
                 qPrintable(rules));
        QVERIFY(rules.contains(QStringLiteral("F1 – diese Spielregeln\nF2 – ein Tipp zur nächsten Ziffer (1 Minute je Stufe)\n")));
        const QString tooltip = window_->Button2->toolTip();
        QVERIFY(tooltip.startsWith(QStringLiteral("Deckt eine fehlende oder falsche Ziffer auf. Kostet 2 Minuten.")));
        QVERIFY2(tooltip.contains(QStringLiteral("F2 zeigt stattdessen, wie man die nächste Ziffer findet: 1 Minute je Stufe.")),
                 qPrintable(tooltip));
    }

    // F2, F2, F2 on one board: where to look (1:00), the steps and the digit (2:00), the same
    // again for nothing; the marks stand while each box is open and go when it closes.
    void twoStagesThenARepeatForNothing()
    {
        const QStringList clock{QStringLiteral("01:00"), QStringLiteral("02:00"), QStringLiteral("02:00")};
        for (int press = 0; press < 3; ++press) {
            pressF2();
            QCOMPARE(tipps_.size(), press + 1);
            QCOMPARE(tipps_[press].marks, 2u | 4u); // rows 2 and 3
            checkMarksUncovered(tipps_[press]);
            QCOMPARE(window_->markedEquations(), 0u);
            QTRY_COMPARE(window_->findChild<QLabel*>("Label6")->text(), clock[press]);
        }
        QVERIFY(tipps_[1].sentence.endsWith(QStringLiteral("Stelle E auf 6.")));
        QCOMPARE(tipps_[2].sentence, tipps_[1].sentence);
        QVERIFY(tipps_[2].cost.startsWith(QStringLiteral("Dieser Tipp kostet nichts.")));
    }

    // With "Ziffern zeigen" ticked the Tipp writes the digits the board shows; unticked, pictures.
    void digitsAsTheBoardShowsThem()
    {
        chooseDigits("3:4:::1:::");
        QVERIFY(window_->showsDigits());
        pressF2();
        QTest::mouseClick(window_->CB1, Qt::LeftButton);
        QVERIFY(!window_->showsDigits());
        pressF2();
        QCOMPARE(tipps_.size(), 2);
        QVERIFY2(tipps_[0].sentence.contains(QStringLiteral("Einerstelle von 144 : B4 = E an.")), qPrintable(tipps_[0].sentence));
        QVERIFY2(tipps_[1].sentence.contains(QStringLiteral("Einerstelle von GCC : BC = E an.")), qPrintable(tipps_[1].sentence));
    }

private:
    void checkMarksUncovered(const ShownTipp& tipp)
    {
        for (const QRect& rect : tipp.marked)
            QVERIFY2(!tipp.frame.intersects(rect), "the box covers a marked equation");
    }

    // Each picture in the sentence is the master of the picture the puzzle shows for its letter,
    // and the pictures of no other letters stand there.
    void checkPictures(const ShownTipp& tipp)
    {
        for (int k = 0; k < tipp.letters.size(); ++k) {
            const QRectF box = tipp.boxes[k];
            const QImage shown = tipp.pixels.copy(box.toRect());
            const int holder = zb::pictureHolderOf(window_->game().symbolOrder(), tipp.letters[k]);
            QCOMPARE(shown, masterInBox(holder, box.width(), 1, tipp.background));
        }
    }
};

// The whole window scaled by 2: every picture in the sentence is its master at twice the pixels,
// with the detail of those pixels.
class ScaledTippTest : public TippWindow {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void picturesAreTheMastersAtTheScreensPixels()
    {
        QCOMPARE(window_->devicePixelRatioF(), qreal(2));
        QTest::mouseClick(window_->CB1, Qt::LeftButton); // pictures on the board, and in the Tipp
        chooseDigits(":24::9::::");
        pressF2();
        QCOMPARE(tipps_.size(), 1);
        const ShownTipp& tipp = tipps_[0];
        QCOMPARE(tipp.sentence, QStringLiteral("BC + BC = CF stimmt nicht.\n"
                                               "F = 9 ist falsch: mit deinen richtigen Ziffern kann AB · BC = DEF nicht stimmen."));
        QCOMPARE(tipp.marks, 1u | 16u);
        for (const QRect& rect : tipp.marked)
            QVERIFY(!tipp.frame.intersects(rect));
        QCOMPARE(tipp.letters, lettersNamed(QStringLiteral("BCBCCF")));
        for (int k = 0; k < tipp.letters.size(); ++k) {
            const QRectF box = tipp.boxes[k];
            const QImage shown = tipp.pixels.copy(QRectF(box.topLeft() * 2, box.size() * 2).toRect());
            const int holder = zb::pictureHolderOf(window_->game().symbolOrder(), tipp.letters[k]);
            QCOMPARE(shown, masterInBox(holder, box.width(), 2, tipp.background));
            // Not the picture of a screen at scale 1 with its pixels doubled.
            QVERIFY(shown != masterInBox(holder, box.width(), 1, tipp.background).scaled(shown.size()));
        }
    }
};

// The longest Tipps of a few worked boards, on the screen the run is given (1024 × 768,
// 1280 × 1024, or scaled by 2): the box lies on the screen's available area, its digit line and
// OK are there whole without scrolling, and it covers no marked equation.
class TippFitTest : public TippWindow {
    Q_OBJECT

private slots:
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void theBoxFitsTheScreen_data()
    {
        QTest::addColumn<int>("puzzle");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("digitLine");
        // Catalogue 21 from a blank board: stage 2 has 22 steps of sizes and units.
        QTest::newRow("21, stage 2") << 21 << "::::::::::" << 2 << "Stelle A auf 5.";
        // Catalogue 1 with every equation's digits set, six of them wrong: eleven mistakes.
        QTest::newRow("1, eleven mistakes") << 1 << "1234567:::" << 1 << "";
    }

    void theBoxFitsTheScreen()
    {
        QFETCH(int, puzzle);
        QFETCH(QString, guess);
        QFETCH(int, presses);
        QFETCH(QString, digitLine);
        window_->move(window_->screen()->availableGeometry().topLeft());
        for (int n = 1; n < puzzle; ++n)
            QTest::keyClick(window_->rx2, Qt::Key_Up);
        QCOMPARE(window_->rx2->value(), puzzle);
        chooseDigits(guess);
        for (int press = 0; press < presses; ++press)
            pressF2();
        QCOMPARE(tipps_.size(), presses);
        const ShownTipp& tipp = tipps_.back();
        QVERIFY2(tipp.screen.contains(tipp.frame), qPrintable(QStringLiteral("box %1,%2 %3×%4 on a screen of %5×%6")
            .arg(tipp.frame.x()).arg(tipp.frame.y()).arg(tipp.frame.width()).arg(tipp.frame.height())
            .arg(tipp.screen.width()).arg(tipp.screen.height())));
        QCOMPARE(tipp.digitLine, digitLine);
        if (!digitLine.isEmpty()) {
            QVERIFY(tipp.digitLineWhole);
            QVERIFY(tipp.frame.contains(tipp.digitLineRect));
        }
        QVERIFY(tipp.okWhole);
        QVERIFY(tipp.frame.contains(tipp.okRect));
        for (const QRect& rect : tipp.marked)
            QVERIFY2(!tipp.frame.intersects(rect), "the box covers a marked equation");
        QVERIFY(tipp.marks != 0);
    }
};

int main(int argc, char* argv[])
{
    const bool scaled = argc > 1 && std::strcmp(argv[1], "scaled") == 0;
    if (scaled) {
        qputenv("QT_SCALE_FACTOR", "2");
        --argc;
        ++argv;
    }
    const bool fit = argc > 1 && std::strcmp(argv[1], "fit") == 0;
    if (fit) {
        --argc;
        ++argv;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    if (fit) {
        TippFitTest test;
        return QTest::qExec(&test, argc, argv);
    }
    if (scaled) {
        ScaledTippTest test;
        return QTest::qExec(&test, argc, argv);
    }
    TippTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tipp.moc"
