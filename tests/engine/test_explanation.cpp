// The written solution path of whole puzzles: three small puzzles line by line as worked by
// hand, the choice between naming what goes and what remains, a run of size steps told at
// once, failed branches in one line, the closing "Lösung:" line, and the compact form for
// authors.
#include "explanation_lines.h"

#include <QTest>

using namespace zb;
using namespace zb::test;

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    // A + B = AC, worked by hand: A or B = 0 would repeat a digit in the units; a sum of two
    // digits is at most 18, so A = 1; then the units 1 + B ending on C rule out C = 2 (B = 1);
    // and B = AC − A is at least 10 − 1 = 9, AC = A + B at most 1 + 9 = 10.
    void oneEquationAtATime()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "B", "AC")),
                 QStringList({"Einerstelle: A + B endet auf C, also A, B ≠ 0.",
                              "Längen: AC = A + B ist höchstens 9 + 9 = 18, also A = 1.",
                              "Vergeben: A = 1, also B, C ≠ 1.",
                              "Einerstelle: A + B endet auf C, also C ≠ 2.",
                              "Größen: B = AC − A ist mindestens 10 − 1 = 9; AC = A + B ist höchstens 1 + 9 = 10, also B = 9; C = 0.",
                              "Lösung: A=1 B=9 C=0"}));
    }

    // A × AA = CAB, worked by hand: squares ending in their own digit (0, 1, 5, 6) would make
    // B = A, the others end in 1, 4, 6 or 9; the product is at most 9 × 99 = 891; the last two
    // places, 11 · A² ending on A then B, hold only for 9 × 99 = 891; so CAB is at least 891.
    void lastTwoPlaces()
    {
        QCOMPARE(explanationOf(oneEquation("A", "*", "AA", "CAB")),
                 QStringList({"Einerstelle: A × A endet auf B, also A ≠ 0, 1, 5, 6; B ∈ {1, 4, 6, 9}.",
                              "Längen: CAB = A × AA ist höchstens 9 × 99 = 891, also C ≠ 9.",
                              "Letzte 2 Stellen: A × AA endet auf AB, also A = 9; B = 1.",
                              "Vergeben: B = 1, also C ≠ 1.",
                              "Größen: CAB = A × AA ist mindestens 9 × 99 = 891, also C = 8.",
                              "Lösung: A=9 B=1 C=8"}));
    }

    // Catalogue puzzle 4 (A + B = C, D + E = F, E + G = AB, A + D = E, B + E = G, C + F = AB),
    // worked by hand line by line: one-digit sums bound their letters (A = 9 leaves no room, a
    // 0 would repeat a digit); two one-digit numbers make at most 18, so A = 1; C = 1 + B put
    // into C + F = 10 + B leaves F = 9; D = 9 − E put into 1 + D = E gives 2 · E = 10.
    void combiningEquations()
    {
        QCOMPARE(explanationOf(shippedRecord(4).cells),
                 QStringList({
                              "Einstellige Rechnung: A + B = C, also A, B ≠ 0, 9; C ≠ 0, 1, 2.",
                              "Einstellige Rechnung: D + E = F, also D, E ≠ 0, 9; F ≠ 0, 1, 2.",
                              "Einerstelle: E + G endet auf B, also G ≠ 0.",
                              "Einstellige Rechnung: A + D = E, also A, D ≠ 8; E ≠ 1, 2.",
                              "Einstellige Rechnung: D + E = F, also D ≠ 7; F ≠ 3.",
                              "Einstellige Rechnung: B + E = G, also B ≠ 7, 8; G ≠ 1, 2, 3.",
                              "Längen: AB = E + G ist höchstens 9 + 9 = 18, also A = 1.",
                              "Vergeben: A = 1, also B, D ≠ 1.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 8, 9.",
                              "Einstellige Rechnung: D + E = F, also E ≠ 8; F ≠ 4.",
                              "Einerstelle: E + G endet auf B, also G ≠ 4.",
                              "1 + B = C in C + F = 10 + B eingesetzt: F = 9.",
                              "Vergeben: F = 9, also G ≠ 9.",
                              "Einerstelle: E + G endet auf B, also B ≠ 6; E ≠ 3.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 7.",
                              "Einstellige Rechnung: D + E = F, also D ≠ 6.",
                              "Einstellige Rechnung: A + D = E, also D ≠ 2; E ≠ 7.",
                              "Einerstelle: E + G endet auf B, also B ≠ 5; G ≠ 5, 6.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 6.",
                              "Einstellige Rechnung: B + E = G, also B ≠ 4.",
                              "Einstellige Rechnung: A + B = C, also C ≠ 5.",
                              "D + E = 9 in 1 + D = E eingesetzt: 2 · E = 10, also E = 5.",
                              "Vergeben: E = 5, also D ≠ 5.",
                              "Einstellige Rechnung: D + E = F, also D = 4.",
                              "Vergeben: D = 4, also C = 3.",
                              "Vergeben: C = 3, also B = 2.",
                              "Einerstelle: E + G endet auf B, also G = 7.",
                              "Lösung: A=1 B=2 C=3 D=4 E=5 F=9 G=7"}));
    }

    // AB × AB = CAB, worked by hand: B² ends on B for 0, 1, 5, 6; AB² ends on AB for 01, 25
    // and 76. A = 0 leaves AB at most 06 while CAB is at least 101; A = 7 makes AB at least 71
    // while AB = CAB : AB is at most 976 : 71, under 14; A = 2 puts AB² between 21² = 441 and
    // 26² = 676, and the last two places give 25. The branch that solves comes last.
    void caseSplit()
    {
        QCOMPARE(explanationOf(oneEquation("AB", "*", "AB", "CAB")),
                 QStringList({"Einerstelle: B × B endet auf B, also B ∈ {0, 1, 5, 6}.",
                              "Letzte 2 Stellen: AB × AB endet auf AB, also A ∈ {0, 2, 7}; B ≠ 0.",
                              "Fallunterscheidung: A ist 0, 2 oder 7.",
                              "  A = 0 geht nicht. Größen: AB = CAB : AB ist mindestens 101 : 6, aber AB ist höchstens 6.",
                              "  A = 7 geht nicht. Größen: AB = CAB : AB ist höchstens 976 : 71, aber AB ist mindestens 71.",
                              "  Annahme: A = 2.",
                              "  Vergeben: A = 2, also C ≠ 2.",
                              "  Größen: CAB = AB × AB ist mindestens 21 × 21 = 441 und höchstens 26 × 26 = 676, also C ∈ {5, 6}.",
                              "  Letzte 2 Stellen: AB × AB endet auf AB, also B = 5.",
                              "  Vergeben: B = 5, also C = 6.",
                              "Lösung: A=2 B=5 C=6"}));
    }

    // Every branch in full, the one after the solution too: each step is told by some line.
    void allBranches()
    {
        const auto puzzle = reasoningPuzzleOf(oneEquation("AB", "*", "AB", "CAB"));
        const ReasoningResult result = reasonAbout(*puzzle);
        const auto full = explainSolution(*puzzle, result, {true, false});
        std::vector<bool> told(result.steps.size(), false);
        for (const ExplanationLine& line : full)
            for (int k = line.firstStep; k >= 0 && k <= line.lastStep; ++k)
                told[static_cast<std::size_t>(k)] = true;
        QVERIFY(std::all_of(told.begin(), told.end(), [](bool t) { return t; }));
        const QStringList text = textOf(full);
        QVERIFY(text.contains("  Annahme: A = 0."));
        QVERIFY(text.contains("  Annahme: A = 7."));
        QVERIFY(text.contains("  Das ist eine Lösung: A=2 B=5 C=6"));
        QCOMPARE(text.last(), QStringLiteral("Lösung: A=2 B=5 C=6"));
        // Without the option the failed branch A = 0 is one line telling all its steps.
        const auto shortened = explainSolution(*puzzle, result);
        const ExplanationLine& failed = shortened[3];
        QCOMPARE(result.steps[static_cast<std::size_t>(failed.firstStep)].rule, ReasoningRule::Annahme);
        QVERIFY(result.steps[static_cast<std::size_t>(failed.lastStep)].contradiction);
        QCOMPARE(result.steps[static_cast<std::size_t>(failed.lastStep + 1)].rule, ReasoningRule::Annahme);
    }

    // Several solutions: both branches that reach one in full, the first marked.
    void severalSolutions()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "B")),
                 QStringList({"Einstellige Rechnung: A + A = B, also A ∈ {1, 2, 3, 4}; B ∈ {2, 4, 6, 8}.",
                              "Fallunterscheidung: A ist 1, 2, 3 oder 4.",
                              "  Annahme: A = 1.",
                              "  Einstellige Rechnung: A + A = B, also B = 2.",
                              "  Das ist eine Lösung: A=1 B=2",
                              "  Annahme: A = 2.",
                              "  Vergeben: A = 2, also B ≠ 2.",
                              "  Einstellige Rechnung: A + A = B, also B = 4.",
                              "keine eindeutige Lösung: A=1 B=2 und A=2 B=4 lösen die Aufgabe"}));
    }

    void conclusion_data()
    {
        QTest::addColumn<DigitSet>("before");
        QTest::addColumn<DigitSet>("after");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("compact");
        QTest::newRow("two of ten remain") << AllDigits << digitsOf({2, 3}) << "A ∈ {2, 3}" << "A ≠ 0, 1, 4, 5, 6, 7, 8, 9";
        QTest::newRow("one goes") << AllDigits << DigitSet(AllDigits & ~1u) << "A ≠ 0" << "A ≠ 0";
        QTest::newRow("as many go as remain") << digitsOf({1, 2, 3, 4}) << digitsOf({1, 2}) << "A ≠ 3, 4" << "A ≠ 3, 4";
        QTest::newRow("one fewer remains") << digitsOf({1, 2, 3, 4, 5}) << digitsOf({1, 2}) << "A ∈ {1, 2}" << "A ≠ 3, 4, 5";
        QTest::newRow("one remains") << AllDigits << digitsOf({7}) << "A = 7" << "A = 7";
    }

    // What is taken away or what remains, whichever is shorter; the compact form always says
    // what is taken away.
    void conclusion()
    {
        QFETCH(DigitSet, before);
        QFETCH(DigitSet, after);
        QFETCH(QString, sentence);
        QFETCH(QString, compact);
        Candidates b{}, a{};
        b[0] = before;
        a[0] = after;
        for (const bool isCompact : {false, true}) {
            explanation::LineBuilder line;
            explanation::appendConclusion(line, b, a, isCompact);
            QCOMPARE(QString::fromStdString(lineText({0, line.pieces, 0, 0})), isCompact ? compact : sentence);
        }
    }

    // Letters with the same outcome are named together, each a letter of its own.
    void lettersTogether()
    {
        Candidates before = freeLetters(4);
        Candidates after = before;
        after[0] = after[1] = after[3] = static_cast<DigitSet>(AllDigits & ~(1u << 1));
        after[2] = 1u << 2;
        explanation::LineBuilder line;
        explanation::appendConclusion(line, before, after, false);
        QCOMPARE(lineText({0, line.pieces, 0, 0}), std::string("A, B, D ≠ 1; C = 2"));
        QCOMPARE(line.pieces[0].letter, 0);
        QCOMPARE(line.pieces[2].letter, 1);
    }

    // Size steps on one equation that each take one digit are one line telling all of them;
    // a step taking two digits, or on another equation, starts a line of its own.
    void sizeStepsTogether()
    {
        const auto puzzle = reasoningPuzzleOf(oneEquation("A", "+", "B", "CD"));
        Candidates c = freeLetters(4);
        ReasoningResult result;
        result.outcome = ReasoningOutcome::None;
        const auto take = [&](int equation, int letter, std::initializer_list<int> digits) {
            ReasoningStep step = stepOn(ReasoningRule::Groessen, c, c);
            step.equation = equation;
            for (const int d : digits)
                step.after[static_cast<std::size_t>(letter)] &= static_cast<DigitSet>(~(1u << d));
            c = step.after;
            result.steps.push_back(step);
        };
        take(0, 2, {9});
        take(0, 2, {8});
        take(0, 3, {9});
        take(3, 3, {8});
        take(3, 2, {7});
        take(3, 2, {6, 5});
        const auto lines = explainSolution(*puzzle, result);
        QCOMPARE(lines.size(), std::size_t(4));
        QCOMPARE(std::make_pair(lines[0].firstStep, lines[0].lastStep), std::make_pair(0, 2));
        QCOMPARE(std::make_pair(lines[1].firstStep, lines[1].lastStep), std::make_pair(3, 4));
        QCOMPARE(std::make_pair(lines[2].firstStep, lines[2].lastStep), std::make_pair(5, 5));
        QVERIFY2(lineText(lines[0]).ends_with(", also C ≠ 8, 9; D ≠ 9."), lineText(lines[0]).c_str());
    }

    // Two size steps the engine merged: C ≤ 2 + 6 takes 9 from C, and then, with C = 6,
    // A ≤ 6 − 5 takes 2 from A. Each figure is the one that took its digit.
    void mergedSizeSteps()
    {
        Candidates before{};
        before[0] = digitsOf({1, 2});
        before[1] = digitsOf({5, 6});
        before[2] = digitsOf({6, 9});
        Candidates after = before;
        after[0] = digitsOf({1});
        after[2] = digitsOf({6});
        ReasoningStep step = stepOn(ReasoningRule::Groessen, before, after);
        step.detail.merged = 2;
        QCOMPARE(linesOfStep(oneEquation("A", "+", "B", "C"), step).first(),
                 QStringLiteral("Größen: A = C − B ist höchstens 6 − 5 = 1; C = A + B ist höchstens 2 + 6 = 8, also A = 1; C = 6."));
    }

    void compactForm()
    {
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "A"), {false, true}),
                 QStringList({"Einerstelle: A + A = A ⇒ A = 0", "Lösung: 0:::::::::"}));
        QCOMPARE(explanationOf(oneEquation("A", "+", "A", "B"), {false, true}),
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
        QCOMPARE(lines.last(), QStringLiteral("keine Lösung"));
        QVERIFY2(lines.size() >= 2 && !lines.at(lines.size() - 2).contains("also"), qPrintable(lines.join('\n')));
    }

    // Every catalogue puzzle ends in its solution, written as solve writes it.
    void catalogueEndsInItsSolution()
    {
        for (int n = 1; n <= 32; ++n) {
            const CatalogueRecord record = shippedRecord(n);
            QString expected = "Lösung:";
            for (int l = 0; l < LetterCount; ++l)
                if (record.key[static_cast<std::size_t>(l)] != ':')
                    expected += QString(" %1=%2").arg(QChar('A' + l)).arg(QChar(record.key[static_cast<std::size_t>(l)]));
            QCOMPARE(explanationOf(record.cells).last(), expected);
        }
    }
};

QTEST_GUILESS_MAIN(ExplanationTest)
#include "test_explanation.moc"
