// The rating: the level follows from the rules a path needs, the number adds up its steps,
// only a puzzle with one solution is rated, and puzzles of one level come out the same on any
// number of threads.
#include "engine/reasoning/difficulty.h"
#include "engine/generation/leveled_generation.h"
#include "engine/seeded_random.h"
#include "tests/support/catalogue_file.h"
#include "tests/support/puzzle_cells.h"
#include "tests/engine/reasoning_checks.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

Q_DECLARE_METATYPE(zb::CellTexts)


class DifficultyTest : public QObject {
    Q_OBJECT

private slots:
    // The score adds up the weights of the path's steps from the table of rules: each puzzle
    // here was worked by hand.
    void levelAndNumber_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("expected");
        // A + 5 = 8 is worked out at once: one leicht step.
        QTest::newRow("Ausrechnen") << oneEquation("A", "+", "5", "8") << "leicht (1)";
    }

    void levelAndNumber()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(ratingText(ratePuzzle(cells))), expected);
    }

    void onlyOneSolutionIsRated_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<QString>("expected");
        QTest::newRow("several") << oneEquation("A", "+", "A", "B") << "nicht bewertet, mehrere Lösungen";
        QTest::newRow("none") << oneEquation("A", "+", "1", "A") << "nicht bewertet, keine Lösung";
        QTest::newRow("unreadable") << oneEquation("A", "/", "B", "C") << "nicht bewertet, nicht lesbar";
    }

    void onlyOneSolutionIsRated()
    {
        QFETCH(CellTexts, cells);
        QFETCH(QString, expected);
        const LevelRating rating = ratePuzzle(cells);
        QVERIFY(!rating.rated());
        QCOMPARE(QString::fromStdString(ratingText(rating)), expected);
    }

    // The level's words as the game, the worksheet and `check` show them: the word alone, with
    // the score after it, and for an unrated puzzle the reason.
    void levelWords_data()
    {
        QTest::addColumn<CellTexts>("cells");
        QTest::addColumn<bool>("withScore");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word") << oneEquation("A", "+", "5", "8") << false << "Stufe leicht";
        QTest::newRow("with score") << oneEquation("A", "+", "5", "8") << true << "Stufe leicht (1)";
        QTest::newRow("several") << oneEquation("A", "+", "A", "B") << false << "Stufe: nicht bewertet, mehrere Lösungen";
        QTest::newRow("none, with score") << oneEquation("A", "+", "1", "A") << true << "Stufe: nicht bewertet, keine Lösung";
    }

    void levelWords()
    {
        QFETCH(CellTexts, cells);
        QFETCH(bool, withScore);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(zb::levelWords(ratePuzzle(cells), withScore)), expected);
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
        QTest::newRow("leicht") << int(Level::Leicht);
        QTest::newRow("mittel") << int(Level::Mittel);
        QTest::newRow("schwer") << int(Level::Schwer);
        QTest::newRow("knifflig") << int(Level::Knifflig);
    }

    void levelsFromEveryThread()
    {
        QFETCH(int, level);
        const auto one = generateAtLevel(5, Level(level), 3, 5000, 1);
        const auto three = generateAtLevel(5, Level(level), 3, 5000, 3);
        QCOMPARE(one.size(), std::size_t{3});
        QCOMPARE(three.size(), one.size());
        for (std::size_t k = 0; k < one.size(); ++k) {
            QCOMPARE(three[k].puzzle.cells, one[k].puzzle.cells);
            QCOMPARE(int(one[k].rating.level), level);
            const LevelRating again = ratePuzzle(one[k].puzzle.cells);
            QCOMPARE(int(again.level), level);
            QCOMPARE(again.score, one[k].rating.score);
            QCOMPARE(again.key, one[k].puzzle.key);
        }
        QVERIFY(one[0].puzzle.cells != one[1].puzzle.cells);
        // The first puzzle of the level is the first candidate of that level.
        for (std::uint64_t j = 0;; ++j) {
            const LeveledPuzzle made = leveledCandidate(5, j);
            if (made.rating.rated() && made.rating.level == Level(level)) {
                QCOMPARE(one[0].puzzle.cells, made.puzzle.cells);
                break;
            }
        }
    }

    void candidateLimit()
    {
        QVERIFY(generateAtLevel(5, Level::Leicht, 3, 0, 2).empty());
        QVERIFY(generateAtLevel(5, Level::Schwer, 1000, 50, 2).size() < 50);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level"); // -1: no level
        QTest::newRow("leicht") << "leicht" << int(Level::Leicht);
        QTest::newRow("mittel") << "mittel" << int(Level::Mittel);
        QTest::newRow("schwer") << "schwer" << int(Level::Schwer);
        QTest::newRow("knifflig") << "knifflig" << int(Level::Knifflig);
        QTest::newRow("capital first") << "Schwer" << int(Level::Schwer);
        QTest::newRow("all capitals") << "KNIFFLIG" << int(Level::Knifflig);
        QTest::newRow("mixed") << "mItTeL" << int(Level::Mittel);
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
        const auto named = levelNamed(name.toStdString());
        QCOMPARE(named.has_value(), level >= 0);
        if (named) {
            QCOMPARE(int(*named), level);
            QCOMPARE(QString::fromLatin1(levelName(*named)), name.toLower());
        }
    }
};

QTEST_GUILESS_MAIN(DifficultyTest)
#include "test_difficulty.moc"
