// A player who presses only F2 and sets only the digits the Tipp's second stage names, from a
// blank board until the puzzle is solved; shared by the game's test and the Tipp's figures.
#pragma once

#include "engine/seeded_random.h"
#include "game/game.h"

#include <QRegularExpression>
#include <QString>

#include <chrono>
#include <string>

namespace zb::test {

struct TippPlayerRun {
    int presses = 0;
    int mistakeTipps = 0; // Tipps that named a mistake: the player set something not told
    bool solved = false;
    std::chrono::minutes penalty{0};
    std::string lastTipp; // the last Tipp's lines, lettered
    std::vector<double> pressSeconds; // how long each F2 took to answer
    int leaks = 0; // Tipps that told a digit the player had not set, other than the one given
    std::string leaked; // the board and the Tipp of each
};

// Whether a line outside a tried digit tells a letter's digit ("also D = 7", "D auf 7") that
// the guess does not hold and `given` does not name. An equation ("D + E = 9") tells none.
inline bool leaks(const std::vector<ExplanationLine>& lines, const std::string& guess, unsigned given)
{
    // std::regex is avoided: g++ 12 warns inside it in the sanitizer build.
    static const QRegularExpression told(QStringLiteral("(also |[^A-J0-9] )([A-J])( = (?=[0-9]\\.)| auf )[0-9](?![0-9A-J])"));
    for (const ExplanationLine& line : lines) {
        if (line.depth > 0)
            continue;
        const QString text = QString::fromStdString(lineText(line));
        for (auto it = told.globalMatch(text); it.hasNext();) {
            const int letter = it.next().captured(2).at(0).toLatin1() - 'A';
            if (guess[static_cast<std::size_t>(letter)] == ':' && !(given & (1u << letter)))
                return true;
        }
    }
    return false;
}

// Every "Stelle X auf d" of the stage-2 lines, set into the guess.
inline void setTold(const std::vector<ExplanationLine>& lines, std::string& guess)
{
    static const QRegularExpression told(QStringLiteral("([A-J]) auf ([0-9])"));
    const QString last = QString::fromStdString(lineText(lines.back()));
    for (auto it = told.globalMatch(last); it.hasNext();) {
        const auto match = it.next();
        guess[static_cast<std::size_t>(match.captured(1).at(0).toLatin1() - 'A')] = match.captured(2).at(0).toLatin1();
    }
}

inline TippPlayerRun playByTipps(const CellTexts& cells, const std::string& key, int mostPresses = 40)
{
    SeededRandom random(1);
    const GameClock::time_point now{};
    Game game(random, [&now] { return now; });
    game.takeBoard(cells);
    game.setSolutionKey(key);
    game.startClockNow();
    TippPlayerRun run;
    std::string guess(10, ':');
    while (guess != key && run.presses < mostPresses) {
        const auto asked = std::chrono::steady_clock::now();
        const TippShown shown = game.tipp(guess, true);
        run.pressSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count());
        ++run.presses;
        run.lastTipp.clear();
        for (const ExplanationLine& line : shown.lines())
            run.lastTipp += lineText(line) + "\n";
        if (leaks(shown.lines(), guess, shown.stage == 2 ? shown.advice.letters : 0)) {
            ++run.leaks;
            run.leaked += guess + "\n" + run.lastTipp;
        }
        if (shown.advice.kind == TippKind::Mistakes)
            ++run.mistakeTipps;
        if (shown.advice.kind != TippKind::NextDigit)
            break;
        if (shown.stage == 2)
            setTold(shown.lines(), guess);
    }
    run.solved = guess == key;
    run.penalty = std::chrono::duration_cast<std::chrono::minutes>(now - game.state().startTime);
    return run;
}

} // namespace zb::test
