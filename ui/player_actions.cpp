// What the player does with a puzzle: choosing digits (Lx1Change), asking for a hint
// (D2Click) and the clock (Timer1Timer).
//
// The congratulation comes once per run of the clock: Lx1Change congratulates only while
// Timer1 runs and stops it first, so a change made while the box is open, or any later one,
// finds the clock stopped.
#include "uzahlo.h"
#include "window_message_box.h"

#include "model/clock_text.h"
#include "model/hint.h"
#include "model/keys.h"

#include <QApplication>

#include <array>
#include <chrono>
#include <string>

namespace {

const QString Congratulation = QStringLiteral("Gratulation! Die Aufgabe wurde richtig gelöst!");

// Built afresh whenever it is needed; the selectors are the only record of the guess.
std::string currentGuess(const Tform10k& form, const zb::SymbolOrder& order)
{
    // Index k is selector Lx<k+1>, beside picture holder I<k>.
    std::array<int, zb::LetterCount> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = form.digitSelector(static_cast<int>(k) + 1)->value();
    return zb::guessKey(values, order);
}

} // namespace

void Tform10k::Lx1Change()
{
    const std::string guess = currentGuess(*this, gameState_.symbolOrder);
    // Unticked, the board shows pictures only, which no selector changes.
    if (CB1->isChecked())
        PB1Paint();
    if (guess != gameState_.solutionKey || !Timer1->isActive())
        return;

    Timer1->stop();
    QCoreApplication::processEvents();
    showWindowMessage(*this, Congratulation);
}

void Tform10k::D2Click()
{
    // Every hint costs its time, also one that has nothing left to reveal.
    gameState_.startTime -= zb::HintPenalty;

    const std::string guess = currentGuess(*this, gameState_.symbolOrder);
    const zb::HintChoice hint = zb::chooseHint(gameState_.solutionKey, guess, random_);
    if (hint.kind == zb::HintChoice::Kind::Nothing)
        return;
    // Runs Lx1Change, which may congratulate before this click returns.
    digitSelector(zb::selectorNumberOf(gameState_.symbolOrder, hint.letter))->setValue(hint.value);
}

void Tform10k::Timer1Timer()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now() - gameState_.startTime);
    Label6->setText(QString::fromStdString(zb::clockText(elapsed)));
}
