// What the player does with a puzzle: choosing digits (Lx1Change), asking for a hint
// (D2Click) and the clock (Timer1Timer). The rules are the Game's: when to congratulate, what a
// hint costs and reveals, what the clock shows. Timer1 ticks while the game's clock runs.
#include "uzahlo.h"
#include "window_message_box.h"

#include "game/player_texts.h"

#include <QApplication>

#include <array>
#include <string>

// Built afresh whenever it is needed; the selectors are the only record of the guess.
std::string Tform10k::currentGuess() const
{
    // Index k is selector Lx<k+1>, beside picture holder I<k>.
    std::array<int, zb::LetterCount> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = digitSelector(static_cast<int>(k) + 1)->value();
    return game_.guessOf(values);
}

void Tform10k::followGameClock()
{
    if (!game_.clockRunning())
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void Tform10k::Lx1Change()
{
    const std::string guess = currentGuess();
    // Unticked, the board shows pictures only, which no selector changes.
    if (CB1->isChecked())
        PB1Paint();
    if (!game_.congratulates(guess))
        return;

    // The clock has stopped before waiting events run and the box opens, so a change made
    // meanwhile congratulates no more.
    followGameClock();
    QCoreApplication::processEvents();
    showWindowMessage(*this, QString::fromStdString(zb::congratulationText()));
}

void Tform10k::D2Click()
{
    // Runs Lx1Change, which may congratulate before this click returns.
    if (const auto hint = game_.hint(currentGuess()))
        digitSelector(hint->selector)->setValue(hint->value);
}

void Tform10k::Timer1Timer()
{
    Label6->setText(QString::fromStdString(game_.clockText()));
}
