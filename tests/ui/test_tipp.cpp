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
    QPoint centre;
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
        TippSentence* sentence = box.sentence();
        ShownTipp tipp{box.windowTitle(), sentence->letteredText(), box.findChild<QLabel*>("tippCost")->text(), {}, {}, {}, {},
                       box.geometry().center()};
        for (const zb::PlacedPicture& picture : sentence->text().pictures()) {
            tipp.letters << picture.picture;
            tipp.boxes << picture.box;
        }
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

        // 1: H stands in no word.
        QTest::newRow("1 unused picture") << ":::::::5::" << "H kommt in dieser Aufgabe nicht vor; seine Ziffer muss auf „A“ bleiben."
                                          << "H" << 2;
        // 2: A and D both 3.
        QTest::newRow("2 same digit") << "3::3::::::" << "A und D haben beide die 3, aber verschiedene Bilder sind verschiedene Ziffern."
                                      << "AD" << 2;
        // 3: B 1, C 2, F 3; BC + BC = CF is the only equation with all its digits: 12 + 12 = 24.
        // B and C are wrong digits as well (case 4 would tell them).
        QTest::newRow("3 wrong equation") << ":12::3::::" << "BC + BC = CF stimmt nicht: 12 + 12 ergibt 24, nicht 23."
                                          << "BCBCCF" << 2;
        // 4: A 6 falls when E = 6 is given away, the fourth line of the path; the three before
        // narrow only B, C, E and F. The rest unset: case 5 would tell the first line.
        QTest::newRow("4 wrong digit") << "6:::::::::" << "A kann nicht 6 sein. Vergeben: E = 6, also A, B, C, D, G ≠ 6."
                                       << "AEABCDG" << 2;
        // 5: nothing set, the path's first line: B × C ends on F; a 0 or 1 among B and C makes F
        // one of them, F = 5 needs a 5 among them, F = 9 needs 1 × 9, 3 × 3 or 7 × 7.
        QTest::newRow("5 first step") << "::::::::::" << "Einerstelle: B × C endet auf F, also B, C ≠ 0, 1; F ≠ 5, 9."
                                      << "BCFBCF" << 2;
        // 5 from B, C, E and F set right: every units digit holds, and the first rule that
        // narrows is the length of GCC = BC × E (at most 99 × 9), told after the division.
        QTest::newRow("5 from the digits set right")
            << ":24:68::::"
            << "GCC : BC = E heißt BC × E = GCC. Längen: GCC = BC × E ist höchstens 99 × 9 = 891, also G ≠ 9."
            << "GCCBCEBCEGCCGCCBCEG" << 2;
        // 6: solved; the congratulation came first, and this Tipp is free.
        QTest::newRow("6 solved") << "3247681:::" << "Die Aufgabe ist gelöst: alle sechs Rechnungen stimmen." << "" << 0;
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
        QCOMPARE(tipp.cost, minutes == 2 ? QStringLiteral("Dieser Tipp kostet 2 Minuten.") : QStringLiteral("Dieser Tipp kostet nichts."));
        QCOMPARE(tipp.letters, lettersNamed(pictures));
        checkPictures(tipp);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(window_->gameState().startTime, start - std::chrono::minutes(minutes));
        if (minutes > 0)
            QTRY_COMPARE(window_->findChild<QLabel*>("Label6")->text(), QStringLiteral("02:00"));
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
        QCOMPARE(window_->gameState().startTime, start - 2min);
        QCOMPARE(window_->LB3->count(), 0);
        QVERIFY(window_->isVisible());
        QTRY_VERIFY(window_->isActiveWindow());
    }

    // The box stands over the middle of the window, wherever the window is; F2 works from every
    // control and clicks nothing; F1 still shows the rules afterwards.
    void theBoxIsCentredOnTheWindowFromEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Lx1", "Lx10", "rx2", "Button1", "Button2", "CB1"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void theBoxIsCentredOnTheWindowFromEveryControl()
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
        QVERIFY((tipps_[0].centre - window_->geometry().center()).manhattanLength() <= 2);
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

    // F1 and the hint's tooltip tell of F2 and its price; their old words stay.
    void theRulesAndTheHintTellOfF2()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(messages_.size(), 1);
        const QString& rules = messageTexts_[0];
        QVERIFY2(rules.contains(QStringLiteral("„Hilfe geben“ deckt eine fehlende oder falsche Ziffer auf: 2 Minuten.\n"
                                               "F2 gibt einen Tipp, was an den Ziffern falsch ist oder welcher Schritt als "
                                               "nächster folgt: 2 Minuten (bei gelöster Aufgabe nichts).\n"
                                               "Die Eingabetaste lässt")),
                 qPrintable(rules));
        QVERIFY(rules.contains(QStringLiteral("F1 – diese Spielregeln\nF2 – ein Tipp zum nächsten Schritt (2 Minuten)\n")));
        const QString tooltip = window_->Button2->toolTip();
        QVERIFY(tooltip.startsWith(QStringLiteral("Deckt eine fehlende oder falsche Ziffer auf. Kostet 2 Minuten.")));
        QVERIFY2(tooltip.contains(QStringLiteral("F2 erklärt stattdessen den nächsten Schritt, auch für 2 Minuten.")),
                 qPrintable(tooltip));
    }

private:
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
        chooseDigits(":12::3::::");
        pressF2();
        QCOMPARE(tipps_.size(), 1);
        const ShownTipp& tipp = tipps_[0];
        QCOMPARE(tipp.sentence, QStringLiteral("BC + BC = CF stimmt nicht: 12 + 12 ergibt 24, nicht 23."));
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

int main(int argc, char* argv[])
{
    const bool scaled = argc > 1 && std::strcmp(argv[1], "scaled") == 0;
    if (scaled) {
        qputenv("QT_SCALE_FACTOR", "2");
        --argc;
        ++argv;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Zahlenbild"));
    if (scaled) {
        ScaledTippTest test;
        return QTest::qExec(&test, argc, argv);
    }
    TippTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tipp.moc"
