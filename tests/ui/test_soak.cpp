// A long soak of the real window: tens of thousands of random player actions from a fixed
// seed, with the game's invariants checked after every one of them. The actions are what a
// player can do: step selectors, ask for hints, tick "Ziffern zeigen", type and step catalogue
// numbers (in and out of range), make new puzzles, press Enter and Esc (also while a solver
// run dispatches), let the clock tick and close congratulation boxes.
#include "open_window.h"

#include "engine/seeded_random.h"
#include "model/equations.h"
#include "model/keys.h"
#include "tests/support/board_records.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int ActionCount = 20000;
// No draw depends on the state of the game, so the same seed gives the same list of actions and a
// reported step can be found again.
constexpr std::uint64_t Seed = 20261215;

// Index k holds selector number k + 1; the "solve" action relies on this order.
std::array<DigitSelector*, 10> selectorsOf(OpenWindow& w)
{
    return {w.Lx1, w.Lx2, w.Lx3, w.Lx4, w.Lx5, w.Lx6, w.Lx7, w.Lx8, w.Lx9, w.Lx10};
}

// The order must be that of zb::CellTexts, because checkInvariants copies the texts index by
// index.
std::array<QLineEdit*, 15> fieldsOf(OpenWindow& w)
{
    return {w.E4, w.E5, w.E6, w.E7, w.E8, w.E9, w.E10, w.E11,
            w.E12, w.E13, w.E14, w.E15, w.E16, w.E17, w.E18};
}

// "02:05" gives 125. A text without exactly one colon gives -1, which fails the clock check unless
// a new puzzle was just made.
int labelSeconds(const QString& text)
{
    const auto parts = text.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[0].toInt() * 60 + parts[1].toInt() : -1;
}

// Queues the key instead of delivering it, so it arrives when events are next dispatched, which
// may be inside a solver run. The event queue takes ownership of both events, hence new without
// delete.
void postKey(QWidget* target, int key)
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

} // namespace

// The test draws an action, runs it, lets the event loop empty, then calls checkInvariants.
// Actions and checks share the window, the fake time and expectClosed_, which tells the next check
// whether the window should be hidden.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomPlayerActionsKeepTheGameSound();

private:
    void pressKey(int key) { QTest::keyClick(focused(), Qt::Key(key)); }
    // With no focus widget, as when the window is not active, the key goes to the window itself.
    QWidget* focused() { return QApplication::focusWidget() ? QApplication::focusWidget() : window_.get(); }
    void checkInvariants(const char* action);

    std::unique_ptr<OpenWindow> window_;
    // The game's time stands still except in the "clock tick" action, so real running time has no
    // effect on the clock shown.
    zb::GameClock::time_point now_ = zb::GameClock::time_point{} + 5000h;
    int lastClock_ = 0;
    bool expectClosed_ = false;
};

// A failed QVERIFY returns from this function only; the caller has to ask currentTestFailed to
// stop the soak.
void SoakTest::checkInvariants(const char* action)
{
    OpenWindow& w = *window_;
    const zb::GameState& state = w.gameState();
    const QByteArray where = QByteArray("after ") + action;

    zb::CellTexts cells;
    const auto fields = fieldsOf(w);
    for (std::size_t k = 0; k < cells.size(); ++k)
        cells[k] = fields[k]->text().toLatin1().toStdString();
    // Rebuilds the board from the texts on the screen, so a display that lags behind the state is
    // caught.
    QVERIFY2(zb::Board::fromRecord(cells) == state.board, where);
    QVERIFY2(zb::allEquationsHold(state.board, state.solutionKey), where + " key " + state.solutionKey.c_str());
    for (DigitSelector* selector : selectorsOf(w))
        QVERIFY2(selector->value() >= 0 && selector->value() <= zb::UnsetDigit, where);
    QVERIFY2(zb::test::isPermutation(state.symbolOrder), where);
    QVERIFY2(w.solverIdle(), where); // no run outlives the action that started it
    // The two flags must differ: visible when no close is expected, hidden after a plain Esc.
    QVERIFY2(w.isVisible() != expectClosed_, where);
}

void SoakTest::randomPlayerActionsKeepTheGameSound()
{
    window_ = std::make_unique<OpenWindow>();
    // The lambda reads now_ at each call, so changing the member is enough to move the game's
    // clock.
    window_->setTimeSource([this] { return now_; });
    window_->FormCreate(); // start again on the test's clock
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    OpenWindow& w = *window_;

    // Closes every congratulation as soon as it is open.
    int congratulations = 0;
    QTimer closer;
    closer.setInterval(1);
    // Modal boxes hold the action that opened them in a nested event loop; done(0) ends it and
    // lets the action return.
    connect(&closer, &QTimer::timeout, this, [&congratulations] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++congratulations;
            dialog->done(0);
        }
    });
    closer.start();

    zb::SeededRandom random(Seed);
    const auto selectors = selectorsOf(w);
    // Typed digits go to the line edit inside the selector, which also offers selectAll to replace
    // the old number.
    QLineEdit* rx2Text = w.rx2->findChild<QLineEdit*>();

    struct Action {
        const char* name;
        int weight;
        std::function<void()> run;
    };
    // Declared before the actions because their lambdas set it by reference.
    bool newPuzzle = false;
    const std::vector<Action> actions = {
        {"selector step", 40, [&] {
             DigitSelector* s = selectors.at(std::size_t(random.below(10)));
             s->setFocus();
             QTest::keyClick(s, random.below(2) ? Qt::Key_Up : Qt::Key_Down);
         }},
        {"hint", 6, [&] { w.Button2->click(); }},
        {"Ziffern zeigen", 4, [&] { w.CB1->click(); }},
        {"catalogue number typed", 4, [&] {
             rx2Text->setFocus();
             rx2Text->selectAll();
             // Gives -3 to 36, so numbers on both sides of the catalogue's 1 to 32 are tried.
             QTest::keyClicks(rx2Text, QString::number(random.below(40) - 3));
             if (random.below(2))
                 w.Button1->setFocus(); // leaving corrects to the nearest bound
         }},
        {"catalogue number stepped", 4, [&] {
             w.rx2->setFocus();
             QTest::keyClick(w.rx2, random.below(2) ? Qt::Key_Up : Qt::Key_Down);
         }},
        {"Neue Aufgabe", 3, [&] { w.Button1->click(); newPuzzle = true; }},
        {"Enter", 2, [&] { pressKey(Qt::Key_Return); }},
        {"Enter during a run", 2, [&] {
             // The posted key must be queued first: the Return pressed next starts the run, and
             // the run's dispatching then delivers the waiting key.
             postKey(focused(), random.below(2) ? Qt::Key_Return : Qt::Key_Enter);
             pressKey(Qt::Key_Return);
         }},
        {"Enter twice during a run", 1, [&] {
             postKey(focused(), Qt::Key_Return);
             postKey(focused(), Qt::Key_Return);
             pressKey(Qt::Key_Return);
         }},
        {"Esc during a run", 1, [&] {
             // expectClosed_ stays false here, so the check demands that this Esc leaves the
             // window open.
             postKey(focused(), Qt::Key_Escape);
             pressKey(Qt::Key_Return);
         }},
        {"catalogue load during a run", 1, [&] {
             QMetaObject::invokeMethod(&w, [&w] { w.rx2->stepBy(1); }, Qt::QueuedConnection);
             pressKey(Qt::Key_Return);
         }},
        {"new puzzle during a run", 1, [&] {
             QMetaObject::invokeMethod(w.Button1, &QPushButton::click, Qt::QueuedConnection);
             pressKey(Qt::Key_Return);
             newPuzzle = true;
         }},
        {"Esc", 1, [&] {
             pressKey(Qt::Key_Escape);
             expectClosed_ = true;
         }},
        {"solve", 1, [&] {
             const auto& state = w.gameState();
             // Sets each letter's selector to its solution digit. With key 3247681::: letter 0
             // gets 3, while letter 7 has no digit and its selector goes to unset. Selector
             // numbers start at 1, hence the - 1.
             for (int letter = 0; letter < zb::LetterCount; ++letter) {
                 const int digit = zb::digitOf(state.solutionKey, letter);
                 selectors.at(std::size_t(zb::selectorNumberOf(state.symbolOrder, letter) - 1))
                     ->setValue(digit < 0 ? zb::UnsetDigit : digit);
             }
         }},
        {"clock tick", 10, [&] {
             now_ += std::chrono::milliseconds(random.below(5000));
             w.Timer1Timer();
             QCoreApplication::processEvents();
         }},
    };
    int totalWeight = 0;
    for (const auto& a : actions)
        totalWeight += a.weight;

    std::vector<int> counts(actions.size());
    for (int step = 0; step < ActionCount; ++step) {
        int pick = random.below(totalWeight);
        std::size_t index = 0;
        // Walks the weights until the draw falls inside one: 43 is past the 40 of "selector step",
        // leaving 3, which is within the 6 of "hint". The draw is below the total, so the index
        // stays in range.
        while (pick >= actions[index].weight)
            pick -= actions[index++].weight;
        const Action& action = actions[index];
        ++counts[index];

        newPuzzle = false;
        action.run();
        // The event loop runs between two things a player does.
        QCoreApplication::processEvents();

        checkInvariants(action.name);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("step %1 (%2)").arg(step).arg(action.name)));

        // The clock never runs backwards, but a new puzzle starts it again at 00:00.
        if (w.Timer1->isActive()) {
            // Refreshes the label first, so the time read is the current one and not that of the
            // last tick.
            w.Timer1Timer();
            const int shown = labelSeconds(w.Label6->text());
            QVERIFY2(newPuzzle || shown >= lastClock_,
                     qPrintable(QStringLiteral("step %1 (%2): %3 after %4 s")
                                    .arg(step).arg(action.name, w.Label6->text()).arg(lastClock_)));
            // Also taken after a new puzzle, so later steps are measured against the restarted
            // clock.
            lastClock_ = shown;
        }
        if (expectClosed_) {
            // Only an Esc with no run active closes the window; open it again and go on.
            window_->show();
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_.get()));
            expectClosed_ = false;
        }
    }
    closer.stop();

    QString summary;
    for (std::size_t i = 0; i < actions.size(); ++i)
        summary += QStringLiteral("%1 %2, ").arg(actions[i].name).arg(counts[i]);
    qInfo("%d actions: %s%d congratulations", ActionCount, qPrintable(summary), congratulations);
    // Shows that the soak did reach dialogs; without any, the closing of boxes would have gone
    // untested.
    QVERIFY(congratulations > 0);
}

QTEST_MAIN(SoakTest)
#include "test_soak.moc"
