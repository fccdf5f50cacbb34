// The rules at hand: short German tooltips on the commands, the selectors, the clock and the
// board (the puzzle's level), F1, which shows the rules, the penalties and the keys in a modal
// box "Spielregeln", and F2, the box "Tipp" about the player's digits. The sentences are the
// game's own (game/player_texts.h), which the web page shows too. None changes how the
// window looks until the player asks for it.
#include "tipp_box.h"
#include "uzahlo.h"
#include "window_message_box.h"

#include "game/player_texts.h"

#include <QAction>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

const QString RulesTitle = fromUtf8(zb::RulesTitle);

} // namespace

void Tform10k::addRulesAtHand()
{
    Button2->setToolTip(fromUtf8(zb::hintTip()));
    Button1->setToolTip(fromUtf8(zb::newPuzzleTip()));
    const QString number = fromUtf8(zb::catalogueNumberTip(rx2->maximum()));
    rx2->setToolTip(number);
    Label2->setToolTip(number);
    for (int selector = 1; selector <= 10; ++selector)
        digitSelector(selector)->setToolTip(fromUtf8(zb::digitSelectorTip()));
    const QString clock = fromUtf8(zb::clockTip());
    Label6->setToolTip(clock);
    Label7->setToolTip(clock);

    // A window action like Esc and Enter, so it works whatever control has the focus.
    auto* rules = new QAction(RulesTitle, this);
    rules->setObjectName(QStringLiteral("rulesAction"));
    rules->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(rules);
    connect(rules, &QAction::triggered, this, &Tform10k::ShowRules);

    auto* tipp = new QAction(QStringLiteral("Tipp"), this);
    tipp->setObjectName(QStringLiteral("tippAction"));
    tipp->setShortcut(QKeySequence(Qt::Key_F2));
    addAction(tipp);
    connect(tipp, &QAction::triggered, this, &Tform10k::ShowTipp);
}

void Tform10k::ShowRules()
{
    showWindowMessage(*this, fromUtf8(zb::rulesText(rx2->maximum())), RulesTitle);
}

// The box only reads: the selectors, the board and the key stay as they are; the game has
// charged the clock for the stage shown. The marks stay while the box is open.
void Tform10k::ShowTipp()
{
    const zb::TippShown shown = game_.tipp(currentGuess(), showsDigits());
    markEquations(shown.advice.equations);
    QList<QRect> avoid;
    for (int e = 0; e < 6; ++e)
        if (markedEquations_ & (1u << e)) {
            const QRect rect = equationRect(e);
            avoid.append(QRect(PB1->mapToGlobal(rect.topLeft()), rect.size()));
        }
    // Where it stands when no room is clear of the marks: over the selectors' panel.
    const QRect selectors(Panel1->mapToGlobal(QPoint(0, 0)), Panel1->size());
    showTippBox(*this, shown, game_.symbolOrder(), avoid, selectors);
    markEquations(0);
}

// Rated at once, on every new board: too fast to be felt (release build: the slowest of the
// catalogue's puzzles 0.4 ms, of 1,000 generated ones 8 ms, of puzzles edited a letter at a
// time 2 ms).
void Tform10k::showPuzzleLevel(const zb::CellTexts& cells)
{
    PB1->setToolTip(fromUtf8(zb::puzzleLevelTip(cells)));
}
