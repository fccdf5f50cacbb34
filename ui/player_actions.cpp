// What the player does with a puzzle: choosing digits (Lx1Change), asking for a hint
// (D2Click) and the clock (Timer1Timer).
//
// The congratulation comes once per run of the clock: Lx1Change congratulates only while
// Timer1 runs and stops it first, so a change made while the box is open, or any later one,
// finds the clock stopped.
#include "uzahlo.h"

#include "model/clock_text.h"
#include "model/keys.h"

#include <QApplication>
#include <QMessageBox>

#include <array>
#include <chrono>
#include <string>
#include <vector>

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

// A letter of the puzzle whose selector holds a wrong digit or none.
bool qualifiesForHint(const std::string& solution, const std::string& guess, int letter)
{
    const int digit = zb::digitOf(solution, letter);
    return digit >= 0 && guess[static_cast<std::size_t>(letter)] != solution[static_cast<std::size_t>(letter)];
}

// Letters that do not occur in the puzzle but carry a digit: they alone keep such a guess
// from matching.
std::vector<int> absentLettersWithDigit(const std::string& solution, const std::string& guess)
{
    std::vector<int> letters;
    for (int letter = 0; letter < zb::LetterCount; ++letter) {
        const auto i = static_cast<std::size_t>(letter);
        if (i < solution.size() && solution[i] == zb::NoDigitChar && guess[i] != zb::NoDigitChar)
            letters.push_back(letter);
    }
    return letters;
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
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), Congratulation,
                    QMessageBox::Ok, this);
    box.exec();
    // Platforms without a window manager do not hand the activation back by themselves.
    activateWindow();
}

void Tform10k::D2Click()
{
    // Every hint costs its time, also one that has nothing left to reveal.
    gameState_.startTime -= zb::HintPenalty;

    const zb::SymbolOrder order = gameState_.symbolOrder;
    const std::string& solution = gameState_.solutionKey;
    const std::string guess = currentGuess(*this, order);
    if (guess == solution)
        return;

    bool anyQualifies = false;
    for (int letter = 0; letter < zb::LetterCount; ++letter)
        anyQualifies = anyQualifies || qualifiesForHint(solution, guess, letter);

    if (anyQualifies) {
        // Uniform among the qualifying letters: draw below 10 until one qualifies.
        int letter = random_.below(zb::LetterCount);
        while (!qualifiesForHint(solution, guess, letter))
            letter = random_.below(zb::LetterCount);
        // Runs Lx1Change, which may congratulate before this click returns.
        digitSelector(zb::selectorNumberOf(order, letter))->setValue(zb::digitOf(solution, letter));
        return;
    }

    // Every letter of the puzzle is right; only digits on symbols of absent letters keep the
    // guess from matching. Searching for a wrong letter would never end, so one of those
    // symbols goes back to "A" instead.
    const std::vector<int> absent = absentLettersWithDigit(solution, guess);
    if (absent.empty())
        return; // a key the selectors can never match; nothing a hint could fix
    const int letter = absent[static_cast<std::size_t>(random_.below(static_cast<int>(absent.size())))];
    digitSelector(zb::selectorNumberOf(order, letter))->setValue(zb::UnsetDigit);
}

void Tform10k::Timer1Timer()
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now() - gameState_.startTime);
    Label6->setText(QString::fromStdString(zb::clockText(elapsed)));
}
