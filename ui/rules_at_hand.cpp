// The rules at hand: short German tooltips on the commands, the selectors, the clock and the
// board (the puzzle's level), F1, which shows the rules, the penalties and the keys in a modal
// box "Spielregeln", and F2, the box "Tipp" about the player's digits. Every cost named comes
// from the penalty constants. None changes how the
// window looks until the player asks for it.
#include "tipp_box.h"
#include "uzahlo.h"
#include "window_message_box.h"

#include "engine/reasoning/difficulty.h"
#include "game/penalty_texts.h"
#include "model/clock_text.h"

#include <QAction>

namespace {

const QString RulesTitle = QStringLiteral("Spielregeln");

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

QString rulesText()
{
    return QStringLiteral(
               "Jedes Bild steht für eine Ziffer von 0 bis 9. Gleiche Bilder sind gleiche Ziffern, "
               "verschiedene Bilder verschiedene Ziffern. Alle sechs Rechnungen, drei waagerecht und "
               "drei senkrecht, müssen stimmen. Punkt heißt mal, Doppelpunkt geteilt.\n\n"
               "Neben jedem Bild steht seine Ziffer; „A“ heißt: noch keine. Mit „Ziffern zeigen“ "
               "stehen die gewählten Ziffern auch auf dem Spielfeld. Stimmen alle, bleibt die Uhr "
               "stehen.\n\n"
               "Was Zeit kostet:\n%1\n%2\n%3\n\n"
               "Tasten:\n"
               "Pfeil hoch / runter – Ziffer neben einem Bild ändern\n"
               "Tab – zum nächsten Feld\n"
               "Eingabetaste – Lösungssuche starten oder anhalten\n"
               "Esc – Spiel beenden (hält eine laufende Suche an)\n"
               "F1 – diese Spielregeln\n"
               "F2 – ein Tipp zur nächsten Ziffer (%4)\n\n"
               "„Beispiel“ wählt eine der 32 fertigen Aufgaben, „Neue Aufgabe“ macht eine zufällige "
               "und stellt die Uhr auf null.")
        .arg(fromUtf8(zb::hintCostSentence()), fromUtf8(zb::tippCostSentence()), fromUtf8(zb::solverCostSentence()),
             fromUtf8(zb::tippStageCost()));
}

} // namespace

void Tform10k::addRulesAtHand()
{
    const QString hint = fromUtf8(zb::minutesText(zb::HintPenalty));
    const QString stage = fromUtf8(zb::tippStageCost());
    Button2->setToolTip(QStringLiteral("Deckt eine fehlende oder falsche Ziffer auf. Kostet %1."
                                       " F2 zeigt stattdessen, wie man die nächste Ziffer findet: %2.")
                            .arg(hint, stage));
    Button1->setToolTip(QStringLiteral("Macht eine neue, zufällige Aufgabe. Die Uhr beginnt bei null."));
    const QString number = QStringLiteral("Nummer einer fertigen Aufgabe, 1 bis %1.").arg(rx2->maximum());
    rx2->setToolTip(number);
    Label2->setToolTip(number);
    for (int selector = 1; selector <= 10; ++selector)
        digitSelector(selector)->setToolTip(QStringLiteral(
            "Ziffer für das Bild links daneben: Pfeile oder Pfeiltasten. „A“ heißt: keine Ziffer."));
    const QString clock = QStringLiteral("Bisher gebrauchte Zeit. Ein Hinweis kostet %1, ein Tipp (F2) %2, die "
                                         "Lösungssuche (Eingabetaste) %3.")
                              .arg(hint, stage, fromUtf8(zb::minutesText(zb::SolverPenalty)));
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
    showWindowMessage(*this, rulesText(), RulesTitle);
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
    showTippBox(*this, shown, game_.symbolOrder(), avoid);
    markEquations(0);
}

// Rated at once, on every new board: too fast to be felt (release build: the slowest of the
// catalogue's puzzles 0.4 ms, of 1,000 generated ones 8 ms, of puzzles edited a letter at a
// time 2 ms).
void Tform10k::showPuzzleLevel(const zb::CellTexts& cells)
{
    const zb::DifficultyRating rating = zb::ratePuzzle(cells);
    PB1->setToolTip(rating.rated() ? QStringLiteral("Stufe %1").arg(QLatin1String(zb::difficultyName(rating.level)))
                                   : QStringLiteral("Stufe: %1").arg(QString::fromStdString(zb::ratingText(rating))));
}
