// The rating: the level follows from the rules a path needs, the number adds up its steps,
// only a puzzle with one solution is rated, and puzzles of one level come out the same on any
// number of threads.
#include "engine/reasoning/difficulty.h"
#include "engine/generation/leveled_generation.h"
#include "engine/seeded_random.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::ReasoningOutcome)
Q_DECLARE_METATYPE(zb::CellTexts)

namespace {

ReasoningResult pathOf(const QString& rules, ReasoningOutcome outcome = ReasoningOutcome::Unique)
{
    ReasoningResult result;
    result.outcome = outcome;
    result.solutions = {"0123456789"};
    if (outcome == ReasoningOutcome::Several)
        result.solutions.push_back("1023456789");
    for (const QString& name : rules.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        ReasoningStep step;
        for (int r = 0; r <= int(ReasoningRule::Annahme); ++r)
            if (name == QString::fromUtf8(ruleName(ReasoningRule(r))).remove(QLatin1Char(' ')))
                step.rule = ReasoningRule(r);
        result.steps.push_back(step);
    }
    return result;
}

} // namespace

class DifficultyTest : public QObject {
    Q_OBJECT

private slots:
    void levelAndNumber_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("expected");
        QTest::newRow("simple rules") << "Einerstelle Vergeben Längen Größen NurHier" << "leicht (5)";
        QTest::newRow("Spalten") << "Einerstelle Spalten Vergeben" << "mittel (5)";
        QTest::newRow("Paar") << "Paar Größen" << "mittel (4)";
        QTest::newRow("Einsetzen") << "Einerstelle Spalten Einsetzen Vergeben" << "schwer (10)";
        QTest::newRow("Einsetzen before Paar") << "Einsetzen Paar" << "schwer (8)";
        QTest::newRow("case split") << "Einerstelle Fallunterscheidung Annahme Größen Annahme Vergeben"
                                    << "knifflig (17)";
        QTest::newRow("case split after Einsetzen") << "Einsetzen Fallunterscheidung Annahme Annahme" << "knifflig (19)";
    }

    void levelAndNumber()
    {
        QFETCH(QString, rules);
        QFETCH(QString, expected);
        const DifficultyRating rating = rateReasoning(pathOf(rules));
        QVERIFY(rating.rated());
        QCOMPARE(QString::fromStdString(ratingText(rating)), expected);
        QCOMPARE(rating.key, std::string("0123456789"));
    }

    void onlyOneSolutionIsRated_data()
    {
        QTest::addColumn<ReasoningOutcome>("outcome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("several") << ReasoningOutcome::Several << "nicht bewertet, mehrere Lösungen";
        QTest::newRow("none") << ReasoningOutcome::None << "nicht bewertet, keine Lösung";
        QTest::newRow("unreadable") << ReasoningOutcome::Unreadable << "nicht bewertet, nicht lesbar";
        QTest::newRow("too long") << ReasoningOutcome::TooLong << "nicht bewertet, Lösungsweg zu lang";
    }

    void onlyOneSolutionIsRated()
    {
        QFETCH(ReasoningOutcome, outcome);
        QFETCH(QString, expected);
        const DifficultyRating rating = rateReasoning(pathOf("Einerstelle", outcome));
        QVERIFY(!rating.rated());
        QCOMPARE(QString::fromStdString(ratingText(rating)), expected);
    }

    // A + A = A: Einerstelle alone gives A = 0; A + A = B has four solutions.
    void smallPuzzles()
    {
        const CellTexts zero = cellsOf({"A", "+", "A", "A", "+", "+", "+", "0", "+", "0", "0", "A", "+", "A", "A"});
        QCOMPARE(ratingText(ratePuzzle(zero)), std::string("leicht (1)"));
        QCOMPARE(ratePuzzle(zero).key, std::string("0:::::::::"));
        const CellTexts doubling = cellsOf({"A", "+", "A", "B", "+", "+", "+", "0", "+", "0", "0", "A", "+", "A", "B"});
        QCOMPARE(ratePuzzle(doubling).outcome, ReasoningOutcome::Several);
    }

    // The same puzzles whatever the number of threads, each the generator's own puzzle from its
    // candidate stream and of the level asked for.
    void levelsFromEveryThread_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("leicht") << int(Difficulty::Leicht);
        QTest::newRow("mittel") << int(Difficulty::Mittel);
        QTest::newRow("schwer") << int(Difficulty::Schwer);
        QTest::newRow("knifflig") << int(Difficulty::Knifflig);
    }

    void levelsFromEveryThread()
    {
        QFETCH(int, level);
        const auto one = generateAtLevel(5, Difficulty(level), 3, 5000, 1);
        const auto three = generateAtLevel(5, Difficulty(level), 3, 5000, 3);
        QCOMPARE(one.size(), std::size_t{3});
        QCOMPARE(three.size(), one.size());
        for (std::size_t k = 0; k < one.size(); ++k) {
            QCOMPARE(three[k].puzzle.cells, one[k].puzzle.cells);
            QCOMPARE(int(one[k].rating.level), level);
            const DifficultyRating again = ratePuzzle(one[k].puzzle.cells);
            QCOMPARE(int(again.level), level);
            QCOMPARE(again.score, one[k].rating.score);
            QCOMPARE(again.key, one[k].puzzle.key);
        }
        QVERIFY(one[0].puzzle.cells != one[1].puzzle.cells);
        // The first puzzle of the level is the first candidate of that level.
        for (std::uint64_t j = 0;; ++j) {
            const LeveledPuzzle made = leveledCandidate(5, Difficulty(level), j);
            if (made.rating.rated() && made.rating.level == Difficulty(level)) {
                QCOMPARE(one[0].puzzle.cells, made.puzzle.cells);
                break;
            }
        }
    }

    void candidateLimit()
    {
        QVERIFY(generateAtLevel(5, Difficulty::Leicht, 3, 0, 2).empty());
        QVERIFY(generateAtLevel(5, Difficulty::Schwer, 1000, 50, 2).size() < 50);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level"); // -1: no level
        QTest::newRow("leicht") << "leicht" << int(Difficulty::Leicht);
        QTest::newRow("mittel") << "mittel" << int(Difficulty::Mittel);
        QTest::newRow("schwer") << "schwer" << int(Difficulty::Schwer);
        QTest::newRow("knifflig") << "knifflig" << int(Difficulty::Knifflig);
        QTest::newRow("capital first") << "Schwer" << int(Difficulty::Schwer);
        QTest::newRow("all capitals") << "KNIFFLIG" << int(Difficulty::Knifflig);
        QTest::newRow("mixed") << "mItTeL" << int(Difficulty::Mittel);
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("longer") << "schwerer" << -1;
        QTest::newRow("shorter") << "leich" << -1;
        QTest::newRow("space") << " leicht" << -1;
    }

    // Every level's word names it in any letter case, and comes back as the lower-case word.
    void names()
    {
        QFETCH(QString, name);
        QFETCH(int, level);
        const auto named = difficultyNamed(name.toStdString());
        QCOMPARE(named.has_value(), level >= 0);
        if (named) {
            QCOMPARE(int(*named), level);
            QCOMPARE(QString::fromLatin1(difficultyName(*named)), name.toLower());
        }
    }
};

QTEST_GUILESS_MAIN(DifficultyTest)
#include "test_difficulty.moc"
