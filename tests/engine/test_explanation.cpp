// The written solution path: worked small puzzles line by line, the grouping of conclusions,
// and every catalogue puzzle's path ending in its key.
#include "engine/reasoning/explanation.h"
#include "reasoning_checks.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

namespace {

QStringList explanationOf(const CellTexts& cells, ExplanationOptions options = {})
{
    const auto puzzle = reasoningPuzzleOf(cells);
    if (!puzzle)
        return {};
    QStringList lines;
    for (const ExplanationLine& line : explainSolution(*puzzle, reasonAbout(*puzzle), options))
        lines << QString::fromStdString(lineText(line));
    return lines;
}

} // namespace

class ReasoningTextTest : public QObject {
    Q_OBJECT

private slots:
    // A + A = A: only 0 doubles to itself.
    void oneStep()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "A")),
                 QStringList({"Einerstelle: A + A = A ⇒ A = 0", "Lösung: 0:::::::::"}));
    }

    // A + A = B: A is 1 ... 4 and B even; the split finds 1 + 1 = 2 and 2 + 2 = 4 (where B
    // can no longer be 2), and stops at the second solution.
    void caseSplitWithTwoSolutions()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "B")),
                 QStringList({"Einerstelle: A + A = B ⇒ A ≠ 0, 5, 6, 7, 8, 9; B ≠ 0, 1, 3, 5, 7, 9",
                              "Fallunterscheidung: A ∈ {1, 2, 3, 4}",
                              "  Annahme: A = 1",
                              "    Einerstelle: A + A = B ⇒ B = 2",
                              "    gelöst: 12::::::::",
                              "  Annahme: A = 2",
                              "    Vergeben: A = 2 ⇒ B ≠ 2",
                              "    Einerstelle: A + A = B ⇒ B = 4",
                              "    gelöst: 24::::::::",
                              "keine eindeutige Lösung: 12:::::::: und 24:::::::: lösen die Aufgabe"}));
    }

    // A * A = AB has no solution: units A * A ends in B, but A * A >= 10 * A.
    void noSolution()
    {
        const QStringList lines = explanationOf(oneEquation("A", "*", "A", "AB"));
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.size() < 2 || lines.at(lines.size() - 2).endsWith(QStringLiteral("Widerspruch")),
                 qPrintable(lines.join('\n')));
        QCOMPARE(lines.last(), QStringLiteral("keine Lösung"));
    }

    void catalogueEndsInItsKey()
    {
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = shippedRecord(n);
            QCOMPARE(explanationOf(record.cells).last(), QString::fromStdString("Lösung: " + record.key));
        }
    }
};

QTEST_GUILESS_MAIN(ReasoningTextTest)
#include "test_explanation.moc"
